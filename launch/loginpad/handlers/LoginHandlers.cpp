// The login window, its account check and the registration dialog.
#include <string>

#include "Handlers.h"
#include "Messages.h"
#include "WebPages.h"
#include "gui/runtime/NativeWindow.h"
#include "launch/loginpad/account/PasswordForm.h"
#include "launch/loginpad/catalogue/Ids.h"

namespace loginpad {
namespace {

constexpr gui::ControlRef onLogin(gui::ControlId id) { return {kLoginWindow.window, id}; }
constexpr gui::ControlRef onDialog(gui::ControlId id) { return {kRegisterDialog.window, id}; }

std::string textOf(gui::Operations& ops, gui::ControlRef control)
{
    return gui::ToText(ops.ReadProperty(control, gui::prop::kContent));
}

void say(gui::Operations& ops, std::string_view message) { ops.ShowMessageBox(std::string(message)); }

// Keeps the two hidden labels equal to the account file. Writing only what
// changed keeps a tick that finds nothing new from repainting anything.
void reloadStoredAccount(Context& context, gui::Operations& ops)
{
    const account::StoredAccount stored = context.accounts.read(ops);
    const std::pair<gui::ControlId, const std::string*> labels[] = {
        {login::kStoredAccount, &stored.account},
        {login::kStoredPassword, &stored.password},
    };
    for (const auto& [label, value] : labels)
        if (textOf(ops, onLogin(label)) != *value)
            ops.WriteProperty(onLogin(label), gui::prop::kCaption, *value);
}

void loginCreated(Context& context, gui::Operations& ops)
{
    applyColourKey(ops, kLoginWindow);
    ops.WriteProperty(onLogin(login::kAccountBox), gui::prop::kContent,
                      gui::ToText(context.accounts.read(ops).account));
    reloadStoredAccount(context, ops);
}

// The first failing check tells the user and leaves every window as it was.
void checkLogin(gui::Operations& ops)
{
    const std::string account = textOf(ops, onLogin(login::kAccountBox));
    const std::string password = textOf(ops, onLogin(login::kPasswordBox));
    if (account.empty())
        return say(ops, message::kEnterAccount);
    if (password.empty())
        return say(ops, message::kEnterPassword);
    if (account != textOf(ops, onLogin(login::kStoredAccount)))
        return say(ops, message::kNoSuchAccount);
    if (!account::passwordMatches(password, textOf(ops, onLogin(login::kStoredPassword))))
        return say(ops, message::kWrongPassword);
    ops.LoadWindow(kServerWindow, std::nullopt, false);
    ops.UnloadWindow(kLoginWindow);
}

// Replaces the one stored account. Both values go into the file in one
// replacement; when that fails the user is told so, the file stays as it
// was and the dialog keeps what was typed.
void registerAccount(Context& context, gui::Operations& ops)
{
    const std::string account = textOf(ops, onDialog(registration::kAccountBox));
    const std::string password = textOf(ops, onDialog(registration::kPasswordBox));
    const std::string repeated = textOf(ops, onDialog(registration::kRepeatBox));
    if (account.empty())
        return say(ops, message::kRegisterEnterAccount);
    if (password.empty())
        return say(ops, message::kRegisterEnterPassword);
    if (repeated.empty())
        return say(ops, message::kRegisterRepeat);
    if (repeated != password)
        return say(ops, message::kRegisterMismatch);
    const std::string form = account::storedPasswordForm(repeated, context.hashIterations);
    if (form.empty() || !account::storeAccount(account::accountFilePath(ops), {account, form}))
        return say(ops, message::kRegisterFailed);
    say(ops, message::kRegistered);
    ops.UnloadWindow(kRegisterDialog);
}

} // namespace

void runLoginHandler(Context& context, gui::Operations& ops, gui::HandlerId id)
{
    switch (id) {
    case handler::kLoginCreated: loginCreated(context, ops); break;
    case handler::kReloadStoredAccount: reloadStoredAccount(context, ops); break;
    case handler::kCheckLogin: checkLogin(ops); break;
    case handler::kOpenRegisterDialog: ops.LoadWindow(kRegisterDialog, std::nullopt, true); break;
    case handler::kOpenHelpPage: openWebPage(ops, kHelpPageAddress); break;
    case handler::kOpenHomePage: openWebPage(ops, kHomePageAddress); break;
    case handler::kDragLoginWindow:
        ops.SendWindowMessage(kLoginWindow, gui::native::kWmNcLButtonDown, gui::native::kHtCaption, 0);
        break;
    case handler::kMinimiseLoginWindow: ops.WriteProperty(kLoginWindow, gui::prop::kPositionState, 2); break;
    case handler::kCloseLoginWindow: ops.UnloadWindow(kLoginWindow); break;
    case handler::kRegisterAccount: registerAccount(context, ops); break;
    case handler::kCancelRegistration: ops.UnloadWindow(kRegisterDialog); break;
    default: break;
    }
}

} // namespace loginpad
