/*
 * Checks that the writer puts the document and a line break into the given file or, without one,
 * into the given stream. Failures are provoked with real paths of a Linux system and must come
 * back as false with the reason.
 */
#include "platform/app/report_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gs {
namespace {

TEST(ReportWriter, WritesTheDocumentWithALineBreak) {
    const auto file = std::filesystem::temp_directory_path() / ("gapshot-inspect-" + std::to_string(getpid()) + ".json");
    // Longer than the new document, so any old text left in place would show up in the comparison.
    std::ofstream(file) << "an older, longer document";
    std::string problem;
    std::ostringstream unused;
    ASSERT_TRUE(writeInspect("{}", file, unused, problem)) << problem;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(text.str(), "{}\n");
    EXPECT_TRUE(unused.str().empty());

    std::ostringstream out;
    ASSERT_TRUE(writeInspect("{}", std::nullopt, out, problem));
    EXPECT_EQ(out.str(), "{}\n");
}

// A document that cannot be written is a failure the program reports, never silence.
TEST(ReportWriter, AnUnwritablePlaceIsAFailureWithItsReason) {
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    // /dev/full can be opened and fails only when data is written out, so checking the opening
    // alone would miss it.
    const Case cases[] = {
        {"/proc/no-such-folder/doc.json", "No such file or directory"},
        {std::filesystem::temp_directory_path(), "Is a directory"},
        {"/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        std::string problem;
        std::ostringstream out;
        EXPECT_FALSE(writeInspect("{}", c.file, out, problem)) << c.file;
        EXPECT_NE(problem.find("cannot write the --inspect document to " + c.file.string()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
    std::ostringstream closed;
    // With badbit set, every write to the stream fails.
    closed.setstate(std::ios::badbit);
    std::string problem;
    EXPECT_FALSE(writeInspect("{}", std::nullopt, closed, problem));
}

}  // namespace
}  // namespace gs
