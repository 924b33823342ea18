// The game's files: scenes, pages, templates, tables, text, art and sounds, found by asset path
// ("pages/battle.json", "sprites/btn_go.png").
//
// Paths are looked up in the search folders in order: first the override folders that a player or a
// test names (--assets), then the folder of generated assets (art rendered at build time), then the
// source folder. A path that leaves its folder ("..", absolute paths) is refused.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/json_view.h"

namespace marrow {

// A parsed template or scene file; instantiated by Engine::Instantiate.
class Template {
public:
    // Throws AssetError naming the path when the text is no JSON object.
    Template(std::string path, std::string_view text);
    ~Template();
    const std::string& path() const { return path_; }
    JsonView root() const;

private:
    friend class Assets;
    std::string path_;
    struct Document;
    std::unique_ptr<Document> document_;
    mutable bool handedOut_ = false;  // GetTemplate gave it to a caller that may keep it
};

class Assets {
public:
    Assets();
    explicit Assets(std::vector<std::filesystem::path> folders);
    Assets(Assets&&) noexcept;
    Assets& operator=(Assets&&) noexcept;
    ~Assets();

    // The folders that the programs search when nothing else is said: the overrides, then the
    // folders the build names (MARROW_ASSET_FOLDERS: the generated assets, then the sources).
    static Assets Default(const std::vector<std::filesystem::path>& overrides = {});

    const std::vector<std::filesystem::path>& folders() const { return folders_; }

    // The file for an asset path, or nothing.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const { return Resolve(path).has_value(); }
    std::optional<std::string> ReadText(std::string_view path) const;
    // Every asset path under a folder ("levels/main"), with the given ending, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

    // A parsed JSON template or scene; ".json" is added when the path has no ending. Cached, and
    // kept for the process: the caller may hold on to it. Throws AssetError when it is missing or
    // broken.
    const Template& GetTemplate(std::string_view path);
    // The same for a use that ends before the caller returns (building a scene or an included
    // template, reading an animation): the cache may drop it later (ReleaseUnused).
    const Template& ReadTemplate(std::string_view path);
    // Drops the parsed templates that were only read (ReadTemplate) and are not in `inUse`; the
    // next use reads them again. Returns how many went.
    std::size_t ReleaseUnused(const std::vector<const Template*>& inUse);
    std::size_t cachedCount() const { return templates_.size(); }
    // A template by address, through "addresses.json" (address -> asset path).
    const Template& GetTemplateByAddress(std::string_view address);

    // Starts reading and parsing every file under a folder with the ending ("Levels/Blueprints",
    // ".json") on worker threads, so that GetTemplate finds them parsed, or waits only for the one
    // it asks for. A file that is broken throws from GetTemplate, as it would without this.
    // Loading the levels reads some 600 rope files at start-up; parsed one after another on the main
    // thread they took most of the time between the first frame and the first level.
    void Preload(std::string_view folder, std::string_view ending = ".json");

private:
    struct Preloading;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::unique_ptr<Preloading> preloading_;  // files being parsed on workers
};

}  // namespace marrow
