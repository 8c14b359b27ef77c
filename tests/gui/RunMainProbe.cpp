// A program on runMain for RunMainTest: at the first timer tick it notes
// its run directory in an INI file named by a relative path, then ends with
// exit code 3.
#include "FixtureProgram.h"

int main(int argc, char** argv)
{
    return gui::runMain(argc, argv, fixture::makeProgram({{fixture::kMainTimer, [](gui::Operations& ops) {
        ops.WriteIniItem("probe.ini", "run", "dir", ops.GetRunDirectory());
        ops.EndProgram(3);
    }}}));
}
