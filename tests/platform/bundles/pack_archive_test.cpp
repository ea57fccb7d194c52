/*
 * Builds small zip archives with PackWriter and checks what PackArchive makes of them. Opening
 * applies the rules on entry names, links, entry count, unpacked size and packing ratio, and a
 * refusal comes back as a null archive plus an error text. Damage inside an entry's data shows
 * later, when `unpackInto` returns a message instead of an empty string. PackWriter reports a
 * folder it will not pack by throwing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_writer.h"
#include "support/temp_folder.h"

namespace gs::test {
namespace {

// Bytes that do not compress, like a real picture's.
std::string noise(size_t size) {
    // The bytes depend on the index alone, so each run packs the same content.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    return bytes;
}

TEST(PackEntryNames, PathsThatCouldLeaveThePackFolderAreRefused) {
    struct Case {
        const char* name;
        const char* problem;  // empty: allowed
    };
    // A leading backslash counts as an absolute path, while one further in is a character not
    // allowed. A parent step is refused as the first, a middle or the last part of a path, even in
    // `sprites/..`, which would end at the pack folder itself.
    const Case cases[] = {
        {"templates/crate.json", ""},
        {"sprites/", ""},
        {"a..b/c.png", ""},  // dots inside a name are not a parent folder
        {"", "has no name"},
        {"/etc/passwd", "is an absolute path"},
        {"\\windows\\x", "is an absolute path"},
        {"C:/x.png", "is an absolute path"},
        {"../escape.json", "leaves the pack folder"},
        {"sprites/../../escape.png", "leaves the pack folder"},
        {"sprites/..", "leaves the pack folder"},
        {"sprites\\..\\x.png", "holds a character not allowed in a path"},
        {"new\nline.json", "holds a character not allowed in a path"},
    };
    for (const Case& c : cases) EXPECT_EQ(entryNameProblem(c.name), c.problem) << "'" << c.name << "'";
}

class PackArchives : public ::testing::Test {
protected:
    TempFolder folder;

    // Archives are opened from a file, so the bytes go to disk first; the stream closes at the end
    // of its statement, before the file is read. Each call overwrites the previous pack.zip.
    std::unique_ptr<PackArchive> open(const std::string& bytes, std::string& error, PackLimits limits = {}) {
        const auto file = folder / "pack.zip";
        std::ofstream(file, std::ios::binary) << bytes;
        return PackArchive::open(file, limits, error);
    }
};

TEST_F(PackArchives, AGoodArchiveListsAndReadsItsFiles) {
    PackWriter writer;
    writer.add("manifest.json", "{}");
    writer.add("sprites/", "");
    writer.add("sprites/crate.png", std::string(60000, 'x'));  // small files may pack as tightly as they like
    std::string error;
    auto archive = open(writer.bytes(), error);
    ASSERT_TRUE(archive) << error;
    // The folder entry `sprites/` is accepted but is not a file, so the list leaves it out and
    // `contains` denies it.
    EXPECT_EQ(archive->files(), (std::vector<std::string>{"manifest.json", "sprites/crate.png"}));
    EXPECT_FALSE(archive->contains("sprites/"));
    EXPECT_EQ(archive->read("sprites/crate.png", error), std::string(60000, 'x'));
    EXPECT_EQ(archive->unpackInto(folder / "unpacked"), "");
    std::ifstream unpacked(folder / "unpacked/sprites/crate.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unpacked), {}), std::string(60000, 'x'));
    EXPECT_FALSE(archive->read("missing.json", error));
    EXPECT_EQ(error, "the pack has no file 'missing.json'");
}

TEST_F(PackArchives, HostileOrOversizedArchivesAreRefusedWhenOpened) {
    PackLimits limits;
    limits.maxEntries = 4;
    limits.maxUnpackedBytes = 1 << 20;
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* error;
    };
    auto withEntry = [](std::string name, std::string content = "{}") {
        // Captures by value, because the returned function runs after `name` and `content` are
        // gone.
        return [=] {
            PackWriter w;
            w.add("manifest.json", "{}");
            w.add(name, content);
            return w.bytes();
        };
    };
    // Each archive is meant to meet one particular rule, so that its error is the one reported.
    // The bomb's 900000 zeros stay under the 1048576 bytes allowed, which leaves the ratio to
    // refuse it. The two noise files hardly compress and would fit singly, but come to 1400000
    // bytes together.
    const Case cases[] = {
        {"not a zip", [] { return std::string("<html>busy</html>"); }, "it is not a zip archive"},
        {"empty body", [] { return std::string(); }, "it is not a zip archive"},
        {"parent folder", withEntry("../../.bashrc"), "entry '../../.bashrc' leaves the pack folder"},
        {"absolute", withEntry("/tmp/owned.json"), "entry '/tmp/owned.json' is an absolute path"},
        {"link",
         [] {
             PackWriter w;
             w.addLink("sprites/crate.png", "/etc/passwd");
             return w.bytes();
         },
         "entry 'sprites/crate.png' is a link"},
        {"bomb", withEntry("sprites/huge.png", std::string(900000, '\0')), "entry 'sprites/huge.png' is packed more than 100 times tighter"},
        {"too large unpacked",
         [] {
             PackWriter w;
             w.add("a.png", noise(700000));
             w.add("b.png", noise(700000));
             return w.bytes();
         },
         "it unpacks to more than the 1048576 bytes allowed"},
        {"too many entries",
         [] {
             PackWriter w;
             for (int i = 0; i < 5; ++i) w.add(std::to_string(i) + ".json", "{}");
             return w.bytes();
         },
         "it holds 5 entries, more than the 4 allowed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(open(c.bytes(), error, limits)) << c.what;
        EXPECT_TRUE(error.starts_with(c.error)) << c.what << ": " << error;
    }
}

TEST_F(PackArchives, ADamagedEntryShowsWhenUnpacked) {
    PackWriter writer;
    writer.add("sounds/hit.wav", noise(5000));
    std::string bytes = writer.bytes();
    // The 5000 bytes of noise fill most of the archive, with a short header before them and the
    // zip directory after, so a third of the way in lies within the data. The headers stay intact,
    // and the archive still opens.
    bytes[bytes.size() / 3] ^= 0x5a;  // inside the entry's data, not its headers
    std::string error;
    auto archive = open(bytes, error);
    ASSERT_TRUE(archive) << error;
    EXPECT_TRUE(archive->unpackInto(folder / "unpacked").starts_with("'sounds/hit.wav' is damaged"));
}

TEST(PackFolders, AFolderBecomesAPackOfItsFilesAndALinkInItIsRefused) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "showcase/sprites");
    std::ofstream(folder / "showcase/manifest.json") << "{}";
    std::ofstream(folder / "showcase/sprites/table.png") << "png";
    // The archive goes to a separate folder, so it cannot end up among the files being packed.
    TempFolder out;
    PackWriter::fromFolder(folder / "showcase").write(out / "showcase.zip");
    std::string error;
    auto archive = PackArchive::open(out / "showcase.zip", PackLimits{}, error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->files(), (std::vector<std::string>{"manifest.json", "sprites/table.png"}));

    std::filesystem::create_symlink("/etc/passwd", folder / "showcase/sprites/passwd.png");
    // Thrown while the folder is being read, before any archive is written.
    EXPECT_THROW(PackWriter::fromFolder(folder / "showcase"), std::runtime_error);
}

}  // namespace
}  // namespace gs::test
