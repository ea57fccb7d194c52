/*
 * Opens zip packs through libzip, refuses a bad one as a whole, and copies entries out to memory
 * or disk. open() runs checkEntries() over the archive's directory, and only an archive that
 * passes becomes a PackArchive, which takes over the file list and the name-to-index map filled on
 * the way. read() and unpackInto() both go through stream(), which holds each entry to the size
 * the directory claims. The limits are judged on those claimed sizes, so they depend on stream()
 * to be binding. Problems travel as text, and empty text means success.
 */
#include "platform/bundles/pack_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

namespace gs {

namespace {

// In unpacked bytes. An entry of exactly 65536 is not yet judged by itself, so a small, very
// repetitive file is not refused for packing tightly.
constexpr std::uint64_t kRatioCheckedAbove = 64 * 1024;

// A link with mode 0120777 has 0xA1FF in the upper half, and masking with S_IFMT leaves 0xA000,
// which is S_IFLNK. For entries from other systems those bits are not read as a mode.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Unix zips keep the file mode in the upper half of the external attributes.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Multiplies instead of dividing, so a packed size of 0 needs no special case: any unpacked byte
// then exceeds the ratio. With a limit of 100, 1000 packed bytes may unpack to 100000 but not to
// 100001.
bool exceedsRatio(std::uint64_t unpacked, std::uint64_t packed, const PackLimits& limits) {
    return static_cast<double>(unpacked) > limits.maxCompressionRatio * static_cast<double>(packed);
}

std::string errorText(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// Checks each entry; the problem, or empty. Fills `files` with the names of the entries that are files.
std::string checkEntries(zip_t* archive, const PackLimits& limits, std::vector<std::string>& files,
                         std::unordered_map<std::string, zip_uint64_t>& indexOf) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return "cannot list the entries";
    // Negative counts have returned above, so the cast cannot turn -1 into a huge number.
    if (static_cast<std::uint64_t>(count) > limits.maxEntries)
        return "it holds " + std::to_string(count) + " entries, more than the " + std::to_string(limits.maxEntries) +
               " allowed";
    std::uint64_t total = 0, packed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, index, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return "cannot read entry " + std::to_string(i) + ": " + errorText(archive);
        const std::string name = st.name;
        if (std::string problem = entryNameProblem(name); !problem.empty())
            return "entry '" + name + "' " + problem;
        if (isLink(archive, index)) return "entry '" + name + "' is a link";
        // stream() opens entries without a password, so an encrypted one could not be read later.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return "entry '" + name + "' is encrypted";
        // The map holds one index per name, so a second entry of the same name could never be
        // reached through it.
        if (!indexOf.emplace(name, index).second) return "entry '" + name + "' appears twice";
        // back() needs a name that is not empty, which entryNameProblem() has ensured by now.
        // Folders stay in the map but count towards neither the sizes nor the file list.
        if (name.back() == '/') continue;  // a folder
        total += st.size;
        packed += st.comp_size;
        if (total > limits.maxUnpackedBytes)
            return "it unpacks to more than the " + std::to_string(limits.maxUnpackedBytes) + " bytes allowed";
        if (st.size > kRatioCheckedAbove && exceedsRatio(st.size, st.comp_size, limits))
            return "entry '" + name + "' is packed more than " + std::to_string(static_cast<int>(limits.maxCompressionRatio)) +
                   " times tighter than any real picture or sound";
        files.push_back(name);
    }
    // Many entries each just under the size checked above add up the same way.
    if (total > kRatioCheckedAbove && exceedsRatio(total, packed, limits))
        return "its entries together unpack more than " + std::to_string(static_cast<int>(limits.maxCompressionRatio)) +
               " times larger than they are packed";
    return {};
}

}  // namespace

// Judges the text alone and returns a phrase that reads on after "entry 'x' ".
std::string entryNameProblem(const std::string& name) {
    if (name.empty()) return "has no name";
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return "is an absolute path";
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and
    // pass for control characters. Refusing backslashes here lets the loop below split at '/'
    // only.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\') return "holds a character not allowed in a path";
    size_t start = 0;
    // Compares whole parts, so "a/../b" is refused at its second part while "a..b" passes. After a
    // trailing '/', start equals the size and the last part is simply empty.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return "leaves the pack folder";
        start = end + 1;
    }
    return {};
}

std::unique_ptr<PackArchive> PackArchive::open(const std::filesystem::path& file, const PackLimits& limits,
                                               std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        // A failed open leaves no archive to ask, so the text is built from the code. It belongs
        // to `why` and must be copied before zip_error_fini().
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        error = code == ZIP_ER_NOZIP ? std::string("it is not a zip archive") : zip_error_strerror(&why);
        zip_error_fini(&why);
        return nullptr;
    }
    std::vector<std::string> files;
    std::unordered_map<std::string, zip_uint64_t> indexOf;
    error = checkEntries(archive, limits, files, indexOf);
    if (!error.empty()) {
        // This function owns the handle until the constructor below takes it, so a refusal has to
        // release it here.
        zip_discard(archive);
        return nullptr;
    }
    return std::unique_ptr<PackArchive>(new PackArchive(archive, std::move(files), std::move(indexOf)));
}

PackArchive::~PackArchive() { zip_discard(archive_); }

// The map lists folders too, hence the test for '/'. back() runs only after a match, and an empty
// name never got into the map.
bool PackArchive::contains(const std::string& name) const {
    auto it = indexOf_.find(name);
    return it != indexOf_.end() && name.back() != '/';
}

// Passes the entry to `sink` in order, in chunks of at most 64 KiB. A false return can come after
// some chunks were delivered, so the caller must then discard what it collected.
bool PackArchive::stream(const std::string& name, std::string& error,
                         const std::function<void(const char*, size_t)>& sink) {
    zip_stat_t st;
    if (!contains(name) || zip_stat_index(archive_, indexOf_.at(name), 0, &st) != 0) {
        error = "the pack has no file '" + name + "'";
        return false;
    }
    zip_file_t* entry = zip_fopen_index(archive_, indexOf_.at(name), 0);
    if (!entry) {
        error = "cannot open '" + name + "': " + errorText(archive_);
        return false;
    }
    // Reads past the size the entry claims, so one that unpacks larger than it says is caught.
    char chunk[64 * 1024];
    zip_uint64_t got = 0;
    zip_int64_t n = 0;
    // An entry claiming 100000 bytes comes as 65536 and 34464. Since `got` may equal the size, one
    // more read follows: it returns 0 at a true end, and anything extra makes `got` too large and
    // is kept from the sink.
    while (got <= st.size && (n = zip_fread(entry, chunk, sizeof chunk)) > 0) {
        got += static_cast<zip_uint64_t>(n);
        if (got <= st.size) sink(chunk, static_cast<size_t>(n));
    }
    // Must be taken before zip_fclose(), which frees the entry that holds the error.
    const std::string readProblem = n < 0 ? zip_error_strerror(zip_file_get_error(entry)) : "";
    zip_fclose(entry);
    if (n < 0 || got != st.size) {
        error = "'" + name + "' is damaged" + (readProblem.empty() ? std::string() : ": " + readProblem);
        return false;
    }
    return true;
}

// An empty file gives an empty string, not nullopt, so test the optional and not the text.
std::optional<std::string> PackArchive::read(const std::string& name, std::string& error) {
    std::string bytes;
    if (!stream(name, error, [&](const char* data, size_t size) { bytes.append(data, size); })) return std::nullopt;
    return bytes;
}

std::string PackArchive::unpackInto(const std::filesystem::path& folder) {
    const std::filesystem::path base = folder.lexically_normal();
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    if (ec) return "cannot make the folder " + base.string() + ": " + ec.message();
    for (const std::string& name : files_) {
        // The names were checked when the archive opened; this keeps the promise even so.
        const std::filesystem::path target = (base / name).lexically_normal();
        // With base "out/p", the target "out/p/a.png" gives "a.png", while "out/x" gives "../x"
        // and is refused. Both paths are normalized first, so that leftover "." or ".." parts
        // cannot distort the comparison.
        const std::filesystem::path inside = target.lexically_relative(base);
        if (inside.empty() || *inside.begin() == "..") return "entry '" + name + "' leaves the pack folder";
        // The folders come from the file names, so the archive needs no folder entries of its own.
        // A failure is picked up from `ec` after the open.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (ec || !out) return "cannot write " + target.string();
        std::string error;
        if (!stream(name, error, [&](const char* data, size_t size) { out.write(data, static_cast<std::streamsize>(size)); }))
            return error;
        // A failed write inside the sink only marks the stream, so a full disk shows up here.
        // Files written before a problem stay in the folder.
        if (!out.flush()) return "cannot write " + target.string();
    }
    return {};
}

}  // namespace gs
