#pragma once
// What the loginpad tests share: a run directory with the account folder,
// the account file written as another program writes it, and the user's
// steps through the login window and the registration dialog.
#include <QtCore/qnamespace.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "gui/platform/Gbk.h"
#include "gui/platform/IniFile.h"
#include "gui/testing/Driver.h"
#include "launch/loginpad/Program.h"
#include "launch/loginpad/catalogue/Ids.h"

namespace loginpad::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui::testing::Driver;
using gui::testing::RunDirectory;
using gui::testing::Session;

// Hashing at the shipped cost takes a noticeable moment; tests of other
// behaviour register at a lower one (logging in uses what the file says).
inline constexpr int kCheapHash = 1000;
inline gui::Program cheapProgram() { return makeProgram({.hashIterations = kCheapHash}); }

// The login window's timer re-reads the file within this time.
inline constexpr auto kTick = 20ms;

class LoginpadRun {
public:
    // The run directory is a fresh folder, or a folder of that name in it.
    explicit LoginpadRun(bool withAccountFolder = true, std::string_view runFolder = {})
        : path_(runFolder.empty() ? run_.path() : run_.path() / runFolder)
    {
        fs::create_directories(path_);
        if (withAccountFolder)
            fs::create_directory(folder());
    }

    const fs::path& path() const { return path_; }
    RunDirectory& run() { return run_; }
    fs::path folder() const { return path_ / "Orv_zandline"; }
    fs::path accountFile() const { return folder() / "Orv_Data.dll"; }

    // The file as another program writes it: GBK, CR LF.
    void writeAccountFile(std::string_view utf8Text) const
    {
        std::ofstream(accountFile(), std::ios::binary | std::ios::trunc) << gui::platform::utf8ToGbk(utf8Text);
    }
    void writeAccount(std::string_view account, std::string_view password) const
    {
        writeAccountFile("[yh]\r\nzh=" + std::string(account) + "\r\nmm=" + std::string(password) + "\r\n");
    }
    std::string rawAccountFile() const
    {
        std::ifstream in(accountFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string stored(std::string_view key) const
    {
        return gui::platform::readIniItem(accountFile().string(), "yh", key, "");
    }

private:
    RunDirectory run_;
    fs::path path_;
};

inline std::string text(const Session& s, gui::WindowId window, std::string_view control)
{
    return gui::ToText(s.property(window, control, gui::prop::kContent));
}

// Empties an edit box as a user does: focus it, then backspace.
inline void clearBox(Session& s, gui::WindowId window, std::string_view control)
{
    const std::size_t length = text(s, window, control).size();
    s.typeText(window, control, "");
    for (std::size_t i = 0; i < length; ++i)
        s.pressKey(window, Qt::Key_Backspace);
}

inline void typeLogin(Session& s, std::string_view account, std::string_view password)
{
    if (!account.empty())
        s.typeText(kLoginWindow.window, "编辑框1", account);
    if (!password.empty())
        s.typeText(kLoginWindow.window, "编辑框2", password);
}

inline void pressLogIn(Session& s) { s.click(kLoginWindow.window, "图形按钮5"); }

// Opens the dialog from the login window and fills its three boxes.
inline void fillRegistration(Session& s, std::string_view account, std::string_view password, std::string_view repeat)
{
    s.click(kLoginWindow.window, "按钮1");
    const gui::WindowId dialog = kRegisterDialog.window;
    if (!account.empty())
        s.typeText(dialog, "编辑框1", account);
    if (!password.empty())
        s.typeText(dialog, "编辑框2", password);
    if (!repeat.empty())
        s.typeText(dialog, "编辑框4", repeat);
}

// A whole registration that succeeds: fill, press "注册", close the box.
inline void registerAccount(Session& s, std::string_view account, std::string_view password)
{
    fillRegistration(s, account, password, password);
    s.click(kRegisterDialog.window, "按钮1");
    s.answerMessageBox();
    s.advance(kTick);
}

inline std::string lastMessage(const Session& s)
{
    const auto boxes = s.messageBoxes();
    return boxes.empty() ? std::string() : boxes.back().text;
}

} // namespace loginpad::testing
