#include "ConverterLaunch.h"

#include <string>

namespace gui {

namespace {
// Time the converter gets before the notice claims it has done its work.
constexpr int kSettleMs = 500;
} // namespace

std::string_view converterFileName(std::string_view programLiteral)
{
    return programLiteral.starts_with('\\') ? programLiteral.substr(1) : programLiteral;
}

void launchConverter(Operations& ops, std::string_view programLiteral, WindowRef doneNotice)
{
    // Quoted as a whole: folder names may hold blanks.
    const std::string commandLine = '"' + ops.GetRunDirectory() + std::string(programLiteral) + '"';
    if (!ops.RunProgram(commandLine)) {
        ops.ShowMessageBox("转换程序启动失败：" + std::string(converterFileName(programLiteral)));
        return;
    }
    ops.SleepMs(kSettleMs);
    ops.LoadWindow(doneNotice, std::nullopt, true);
}

} // namespace gui
