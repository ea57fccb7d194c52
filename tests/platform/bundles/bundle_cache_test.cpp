/*
 * Drives the cache directly, with no server: a test lays out an unpacked folder and its listing
 * under the part names the cache hands out, then `store` turns the two into an entry that `find`
 * returns as a folder path. An unfinished part file is not an entry. Building a new BundleCache on
 * the same folder stands for a later run of the game.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/cache_listing.h"
#include "support/temp_folder.h"

namespace gs::test {
namespace {

class BundleCaches : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string address = "http://127.0.0.1:1/showcase.zip";

    // Stores a pack whose manifest holds `content` as a finished download of `version`.
    void storeVersion(BundleCache& cache, int version, const std::string& content) {
        // The order matters: the folder is filled first, the listing is taken from what it then
        // holds, and both are handed to `store` last. Each temporary stream closes at the end of
        // its statement, so the manifest is on disk before `listFolder` looks.
        const auto part = cache.partName(address, version, "unpack");
        std::filesystem::create_directories(part);
        std::ofstream(part / "manifest.json", std::ios::binary) << content;
        std::string error;
        const auto listing = cache.partName(address, version, "listing");
        std::ofstream(listing, std::ios::binary) << listFolder(part, error);
        // A failed assertion returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(cache.store(address, version, part, listing, error)) << error;
    }
    static std::string contentOf(const std::filesystem::path& entry) {
        std::ifstream in(entry / "manifest.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(BundleCaches, AnEntryIsFoundByAddressAndVersionAndANewVersionReplacesTheOld) {
    BundleCache cache(folder.path());
    EXPECT_FALSE(cache.find(address, 0));
    storeVersion(cache, 0, "first");
    ASSERT_TRUE(cache.find(address, 0));
    EXPECT_EQ(contentOf(*cache.find(address, 0)), "first");
    EXPECT_FALSE(cache.find(address, 5));
    EXPECT_FALSE(cache.find("http://127.0.0.1:1/other.zip", 0));

    storeVersion(cache, 5, "second");
    EXPECT_EQ(contentOf(*cache.find(address, 5)), "second");
    EXPECT_FALSE(cache.find(address, 0)) << "the older version goes";
    EXPECT_TRUE(BundleCache(folder.path()).find(address, 5)) << "a later run finds it";
    storeVersion(cache, 5, "again");  // the same version stored twice, as by two games at once
    EXPECT_EQ(contentOf(*cache.find(address, 5)), "again");
}

TEST_F(BundleCaches, ADownloadInProgressIsNoEntryAndOneLeftByAKilledRunIsSweptLater) {
    {
        BundleCache cache(folder.path());
        // Opening a stream makes no folders, so the count of one below also shows that the address
        // folder exists once `partName` has returned.
        std::ofstream(cache.partName(address, 0, "download"), std::ios::binary) << "half a pa";
        EXPECT_FALSE(cache.find(address, 0));
    }
    auto parts = [&] {
        int count = 0;
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder.path()))
            count += f.path().string().ends_with(".part");
        return count;
    };
    EXPECT_EQ(parts(), 1) << "a fresh one may belong to another running game";
    // Two hours is old enough for the sweep that runs when a cache is constructed; setting the
    // time back by hand saves the wait.
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder.path()))
        if (f.path().string().ends_with(".part"))
            std::filesystem::last_write_time(f.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    BundleCache later(folder.path());
    EXPECT_EQ(parts(), 0);
    EXPECT_FALSE(later.find(address, 0));
}

TEST_F(BundleCaches, ClearingRemovesEverythingInOneCall) {
    // The cache gets a folder below the temporary one, so the test can see `clear` remove the
    // cache folder itself.
    BundleCache cache(folder / "bundles");
    storeVersion(cache, 0, "pack");
    std::ofstream(cache.partName("http://127.0.0.1:1/b.zip", 3, "download")) << "part";
    EXPECT_TRUE(cache.clear());
    EXPECT_FALSE(cache.find(address, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "bundles"));
    storeVersion(cache, 1, "after");  // the cache works on afterwards
    EXPECT_TRUE(cache.find(address, 1));
}

}  // namespace
}  // namespace gs::test
