// The main of every GoogleTest program here (launcher_add_gtest links it).
// Its exit status alone tells CTest how a run went: 1 when a test failed,
// LAUNCHER_TEST_SKIP_STATUS when tests were skipped and none passed, 0
// otherwise. CTest then knows a skip by that status and never by the skip
// line in the output, so a run that skips and then fails at exit (a leak
// found by LeakSanitizer, a crash in a destructor) counts as failed: its
// exit status is the sanitizer's, not the skip status.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (RUN_ALL_TESTS() != 0)
        return 1;
    // Listing the tests runs none and ends here with 0.
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.skipped_test_count() > 0 && run.successful_test_count() == 0)
        return LAUNCHER_TEST_SKIP_STATUS;
    return 0;
}
