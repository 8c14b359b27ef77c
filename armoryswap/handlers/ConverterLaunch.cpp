#include "ConverterLaunch.h"

#include <string>

#include "armoryswap/catalogue/Ids.h"

namespace armoryswap {

void converterLaunch(gui::Operations& ops, const ConverterEntry& entry)
{
    // Quoted as a whole: folder names may hold blanks.
    const std::string commandLine = '"' + ops.GetRunDirectory() + std::string(entry.program) + '"';
    if (!ops.RunProgram(commandLine)) {
        ops.ShowMessageBox("转换程序启动失败：" + std::string(programFileName(entry)));
        return;
    }
    ops.SleepMs(500);
    ops.LoadWindow(kConvertDoneWindow, std::nullopt, true);
}

} // namespace armoryswap
