// A program on runMain for RunMainTest: at the first timer tick it starts
// "\child.exe" of its run directory as the handlers start programs, telling
// it the run directory and its own current directory as arguments, then
// ends with exit code 3.
#include <filesystem>

#include "FixtureProgram.h"

int main(int argc, char** argv)
{
    return gui::runMain(argc, argv, fixture::makeProgram({{fixture::kMainTimer, [](gui::Operations& ops) {
        const std::string runDirectory = ops.GetRunDirectory();
        const std::string current = std::filesystem::current_path().string();
        ops.RunProgram('"' + runDirectory + "\\child.exe\" \"" + runDirectory + "\" \"" + current + '"');
        ops.EndProgram(3);
    }}}));
}
