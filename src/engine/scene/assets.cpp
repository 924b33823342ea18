/*
 * Finds asset files by relative path in an ordered list of folders and keeps the parsed JSON
 * documents in a cache. Preload hands files to worker threads and leaves a future for each;
 * ReadTemplate looks in the cache, then among those futures, and only then reads the file itself.
 * GetTemplate also marks its result as handed out, which ReleaseUnused respects. The cache and the
 * list of futures have no lock, so calls that touch them must not overlap.
 */
#include "engine/scene/assets.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/scene/json_parse.h"

namespace marrow {

// The ordered JSON type keeps object keys in the order of the file.
struct Template::Document {
    nlohmann::ordered_json json;
};

Template::Template(std::string path, std::string_view text) : path_(std::move(path)) {
    auto document = std::make_unique<Document>();
    document->json = ParseJsonAsset(text, path_);
    if (!document->json.is_object()) throw AssetError(path_ + ": expected a JSON object");
    document_ = std::move(document);
}

// Defined here because destroying the document needs its complete type.
Template::~Template() = default;

// The view points into this template's document, so it must not outlive the template.
JsonView Template::root() const {
    return JsonView(&document_->json);
}

// Parsed templates on their way from the workers. The workers share nothing with the Assets but
// this job, which they keep alive, so an Assets may move while they run.
struct Assets::Preloading {
    // The three vectors run in parallel: entry i of each belongs to the same file. next is the
    // first index no worker has claimed.
    struct Job {
        std::vector<std::string> paths;  // asset paths
        std::vector<std::filesystem::path> files;
        std::vector<std::promise<std::unique_ptr<Template>>> results;
        std::atomic<std::size_t> next{0};
    };
    std::map<std::string, std::future<std::unique_ptr<Template>>, std::less<>> waiting;
    std::vector<std::thread> workers;

    // Destroying a thread that was not joined ends the program. Workers finish their whole job
    // first, so this can wait for files nobody asked for.
    ~Preloading() {
        for (std::thread& worker : workers) worker.join();
    }
};

namespace {

// Threads that parse preloaded files: JSON parsing is most of the work and scales with them.
constexpr unsigned kPreloadThreads = 4;

// Binary mode keeps the bytes as they are. An empty file gives an empty string; nullopt means it
// could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Assets::Assets() = default;
Assets::Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
Assets::Assets(Assets&&) noexcept = default;
Assets& Assets::operator=(Assets&&) noexcept = default;
Assets::~Assets() = default;

// Returns without waiting for the parsing. Paths already cached or under way are skipped, so
// repeated calls do not parse them twice.
void Assets::Preload(std::string_view folder, std::string_view ending) {
    if (!preloading_) preloading_ = std::make_unique<Preloading>();
    auto job = std::make_shared<Preloading::Job>();
    for (std::string& path : List(folder, ending)) {
        if (templates_.count(path) != 0 || preloading_->waiting.count(path) != 0) continue;
        auto file = Resolve(path);
        if (!file) continue;
        job->files.push_back(*file);
        job->paths.push_back(std::move(path));
    }
    if (job->paths.empty()) return;
    // The vectors reach their final size before a worker starts, so workers can use separate
    // elements without a lock.
    job->results.resize(job->paths.size());
    for (std::size_t i = 0; i < job->paths.size(); ++i)
        preloading_->waiting.emplace(job->paths[i], job->results[i].get_future());
    // hardware_concurrency may report 0, hence the lower bound of 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kPreloadThreads);
    for (unsigned t = 0; t < threads; ++t) {
        preloading_->workers.emplace_back([job] {
            // The atomic increment gives each index to one worker. With 2 files and 4 threads, two
            // of them draw an index past the end and leave.
            for (std::size_t i = job->next++; i < job->paths.size(); i = job->next++) {
                try {
                    std::optional<std::string> text = ReadFile(job->files[i]);
                    if (!text) throw AssetError(job->paths[i] + ": missing asset");
                    job->results[i].set_value(std::make_unique<Template>(job->paths[i], *text));
                } catch (...) {
                    // An exception leaving a thread would end the program, so it is stored for
                    // ReadTemplate to rethrow.
                    job->results[i].set_exception(std::current_exception());
                }
            }
        });
    }
}

Assets Assets::Default(const std::vector<std::filesystem::path>& overrides) {
    // Overrides go first, and Resolve takes the first match, so they win over the build's folders.
    std::vector<std::filesystem::path> folders = overrides;
    // The build's folders, separated by '|'.
    const std::string_view built = MARROW_ASSET_FOLDERS;
    for (std::size_t start = 0; start < built.size();) {
        // Without a further separator the piece runs to the end. Empty pieces are skipped: a||b
        // gives a and b.
        const std::size_t end = std::min(built.find('|', start), built.size());
        if (end > start) folders.emplace_back(built.substr(start, end - start));
        start = end + 1;
    }
    return Assets(std::move(folders));
}

namespace {

// Refuses an empty path, a leading slash, a backslash anywhere and any part that is exactly two
// dots. Parts are compared whole, so a..b.json passes.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p(path);
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path) const {
    if (!SafeRelative(path)) return std::nullopt;
    for (const auto& folder : folders_) {
        std::filesystem::path candidate = folder / std::filesystem::path(path);
        std::error_code ec;
        // The error code version makes a failed lookup count as not found instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

// Paths are relative to the root and so include the folder itself, in the form that Resolve takes.
std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> found;
    if (!SafeRelative(folder)) return found;
    for (const auto& root : folders_) {
        std::error_code ec;
        const std::filesystem::path dir = root / std::filesystem::path(folder);
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string relative = std::filesystem::relative(entry.path(), root, ec).generic_string();
            if (relative.size() >= ending.size() && relative.ends_with(ending)) found.push_back(relative);
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It also brings
    // together a path found in several roots, as unique drops only adjacent duplicates.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

const Template& Assets::GetTemplate(std::string_view path) {
    const Template& found = ReadTemplate(path);
    found.handedOut_ = true;
    return found;
}

// Drops templates that only ReadTemplate gave out and that are not in the list, and returns how
// many. References to those end here; a later read parses the file again.
std::size_t Assets::ReleaseUnused(const std::vector<const Template*>& inUse) {
    return std::erase_if(templates_, [&inUse](const auto& entry) {
        const Template* t = entry.second.get();
        return !t->handedOut_ && std::find(inUse.begin(), inUse.end(), t) == inUse.end();
    });
}

const Template& Assets::ReadTemplate(std::string_view path) {
    std::string file(path);
    // Done before the lookup, so that maps/a and maps/a.json share one cache entry.
    if (std::filesystem::path(file).extension().empty()) file += ".json";
    if (auto it = templates_.find(file); it != templates_.end()) return *it->second;
    if (preloading_) {
        if (auto it = preloading_->waiting.find(file); it != preloading_->waiting.end()) {
            // The entry is removed before get, which waits for the worker and may throw. After a
            // failure the next call therefore tries the file again.
            std::future<std::unique_ptr<Template>> parsed = std::move(it->second);
            preloading_->waiting.erase(it);
            std::unique_ptr<Template> made = parsed.get();  // throws what the worker caught
            // Moving the pointer into the cache does not move the template, so this reference
            // stays valid.
            const Template& result = *made;
            templates_.emplace(file, std::move(made));
            return result;
        }
    }
    std::optional<std::string> text = ReadText(file);
    if (!text) throw AssetError(file + ": missing asset");
    auto parsed = std::make_unique<Template>(file, *text);
    const Template& result = *parsed;
    templates_.emplace(file, std::move(parsed));
    return result;
}

// addresses.json maps each address to an asset path. The table goes through GetTemplate too, so
// ReleaseUnused keeps it.
const Template& Assets::GetTemplateByAddress(std::string_view address) {
    const Template& table = GetTemplate("addresses.json");
    JsonView entry = table.root().Get(address);
    if (!entry.IsString()) throw AssetError("addresses.json: no address '" + std::string(address) + "'");
    return GetTemplate(entry.AsString());
}

}  // namespace marrow
