// The library starts once in a process, and takes the working directory when it is loaded. So a test program runs no
// test itself: for each one selected it starts itself again, in an empty scratch folder.
//
// To debug a test, start the program in an empty folder with --in-place and a --gtest_filter for that one test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

bool PassesAlone(const fs::path& program, const testing::TestInfo& test) {
    const fs::path home = fs::current_path();
    std::random_device random;
    fs::path scratch;
    do {
        scratch = fs::temp_directory_path() / ("quorvel-test-" + std::to_string(random()));
    } while (!fs::create_directory(scratch));

    fs::current_path(scratch);
    const std::string command = '"' + program.string() +
                                "\" --in-place --gtest_brief=1 --gtest_filter=" + test.test_suite_name() + "." +
                                test.name();
    const bool passed = std::system(command.c_str()) == 0;
    fs::current_path(home);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return passed;
}

/// Takes over at the moment when GoogleTest has applied its filter.
class Launcher : public testing::EmptyTestEventListener {
public:
    explicit Launcher(fs::path program) : m_Program(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& all) override {
        int failures = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (!test.should_run() || PassesAlone(m_Program, test)) continue;
                std::cout << "FAILED: " << suite.name() << "." << test.name() << std::endl;
                ++failures;
            }
        }
        std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    fs::path m_Program;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (argc < 2 || std::string(argv[1]) != "--in-place") {
        testing::UnitTest::GetInstance()->listeners().Append(new Launcher(fs::absolute(argv[0])));
    }
    return RUN_ALL_TESTS();
}
