/*
 * Collects named byte strings in memory and turns them into a zip with libzip, either as bytes or
 * as a file. Entries keep the order in which they were added, and a folder is added in sorted
 * order. The archive is built in a memory source that outlives the zip handle, so the result can
 * be read back after closing.
 */
#include "platform/bundles/pack_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/bundles/pack_archive.h"

namespace gs {

namespace {

constexpr time_t kStamp = 1704067200;  // 2024-01-01, for repeatable archives

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    throw std::runtime_error("pack writer: " + what + ": " + zip_error_strerror(error));
}

// Gives up on an unfinished archive and says why.
[[noreturn]] void abandon(zip_t* archive, zip_source_t* memory, const std::string& what) {
    // The message lives inside the archive, so it is copied before the discard frees it.
    const std::string why = zip_error_strerror(zip_get_error(archive));
    zip_discard(archive);
    zip_source_free(memory);
    throw std::runtime_error("pack writer: " + what + ": " + why);
}

}  // namespace

PackWriter PackWriter::fromFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.is_symlink()) throw std::runtime_error(item.path().string() + ": packs hold no links");
        if (item.is_regular_file()) files.push_back(item.path());
    }
    // Directory iteration has no fixed order; sorting keeps the archive the same from run to run.
    std::sort(files.begin(), files.end());
    PackWriter writer;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.lexically_relative(folder).generic_string();
        if (std::string problem = entryNameProblem(name); !problem.empty())
            throw std::runtime_error(file.string() + ": the name " + problem);
        std::ifstream in(file, std::ios::binary);
        writer.add(name, std::string(std::istreambuf_iterator<char>(in), {}));
        // A file that did not open has failbit set without eofbit, which is caught here; the throw
        // also drops the entry just added.
        if (!in.good() && !in.eof()) throw std::runtime_error(file.string() + ": cannot read it");
    }
    return writer;
}

void PackWriter::add(std::string name, std::string bytes) { entries_.push_back({std::move(name), std::move(bytes), false}); }

void PackWriter::addLink(std::string name, std::string target) {
    entries_.push_back({std::move(name), std::move(target), true});
}

std::string PackWriter::bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory) fail("no memory source", &error);
    // Closing or discarding the archive gives up its reference to the source. This extra one keeps
    // the memory alive for reading at the end.
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(memory);
        fail("cannot start an archive", &error);
    }
    for (const Entry& entry : entries_) {
        // The final 0 leaves the buffer owned by the entry: libzip does not free it, so entries_
        // must stay unchanged until zip_close has read it.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        // On success the archive takes over data; on failure it is still ours to free, and freeing
        // null does nothing.
        if (index < 0) {
            zip_source_free(data);
            abandon(archive, memory, "cannot add '" + entry.name + "'");
        }
        const auto i = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(archive, i, kStamp, 0);
        // The file type and permissions go into the upper 16 bits of the attributes, where
        // isLink() in the reader looks for them.
        const zip_uint32_t mode = entry.link ? (S_IFLNK | 0777) : (S_IFREG | 0644);
        zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    // Packing and writing happen here. A failed close leaves the handle open, so it still has to
    // be discarded.
    if (zip_close(archive) != 0) abandon(archive, memory, "cannot finish the archive");
    std::string out;
    zip_stat_t st;
    if (zip_source_stat(memory, &st) == 0 && zip_source_open(memory) == 0) {
        out.resize(st.size);
        const zip_int64_t got = zip_source_read(memory, out.data(), st.size);
        zip_source_close(memory);
        out.resize(got < 0 ? 0 : static_cast<size_t>(got));
    }
    zip_source_free(memory);
    return out;
}

void PackWriter::write(const std::filesystem::path& file) const {
    // Built before the file is opened, so a libzip failure leaves an existing file untouched.
    const std::string archive = bytes();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    if (!out.flush()) throw std::runtime_error("pack writer: cannot write " + file.string());
}

}  // namespace gs
