// Every asset that the templates or the code name by a string exists: sprites, sound clips,
// effects, terms, materials and included templates. A template that names a missing sprite or term
// fails only when it is loaded, and a missing clip or material is skipped with at most a warning,
// so a typo in a page nobody opened in a test would otherwise reach a player as a blank picture or
// silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Kind { Sprite, Clip, Effect, Term, Material, Template };

struct Use {
    Kind kind;
    std::string name;
    std::string where;  // file, and the key or line that names it
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, PROJECT_DIR).generic_string();
}

// The last segment of a template key: "bg/btnOk/Image.sprite" names the field "sprite".
std::string FieldOf(const std::string& key) {
    const std::size_t cut = key.find_last_of("./");
    return cut == std::string::npos ? key : key.substr(cut + 1);
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// What a string under a template key names, if anything.
std::optional<Kind> KindOfField(const std::string& field) {
    if (field == "sprite" || EndsWith(field, "Icons") || field == "icon" || field == "Icon")
        return Kind::Sprite;
    if (field == "term") return Kind::Term;
    if (field == "audioClips") return Kind::Clip;
    if (field == "template" || field == "pageTemplates2" || field == "effectTemplates") return Kind::Template;
    if (EndsWith(field, "aterial") || EndsWith(field, "aterials")) return Kind::Material;
    return std::nullopt;
}

void WalkJson(const nlohmann::json& value, const std::string& key, const std::string& file,
              std::vector<Use>& uses) {
    if (value.is_object()) {
        for (const auto& [k, v] : value.items()) WalkJson(v, k, file, uses);
    } else if (value.is_array()) {
        for (const auto& v : value) WalkJson(v, key, file, uses);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.empty() || text.starts_with('@')) return;  // "@path" binds an object of the template
        const std::string field = FieldOf(key);
        // A material's texture: a rendered sprite by file or by name.
        if (field == "_MainTex") {
            static const std::regex rendered(R"(sprites/(\w+)\.png)");
            std::smatch m;
            if (std::regex_match(text, m, rendered)) uses.push_back({Kind::Sprite, m[1], file + " " + key});
            if (text.starts_with("sprite:")) uses.push_back({Kind::Sprite, text.substr(7), file + " " + key});
            return;
        }
        if (const auto kind = KindOfField(field)) uses.push_back({*kind, text, file + " " + key});
        // An item's video button shows its table icon with the suffix "ad".
        if (field == "Icon") uses.push_back({Kind::Sprite, text + "ad", file + " " + key + " + \"ad\""});
    }
}

std::vector<Use> TemplateUses() {
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_DIR) / "assets")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = Relative(entry.path());
        if (file == "assets/sprites/sprites.json") continue;  // the table itself
        const auto doc = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << file << " is no JSON";
        WalkJson(doc, "", file, uses);
    }
    return uses;
}

// Code names assets by string literals in a few shapes, read line by line:
// - a term is any literal "idt_...";
// - a clip is a literal in a call of PlaySound, PlayMusic or a bare Play(...), or in a brace list
//   assigned to a name that holds "Sound" or "music";
// - a sprite or a material is a snake_case literal on a line that speaks of sprites, icons or
//   materials.
std::vector<Use> CodeUses() {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex term(R"(idt_.*)");
    static const std::regex clipCall(R"((?:PlaySound|PlayMusic|(?:^|[^.>\w])Play)\(([^;]*)\))");
    static const std::regex clipList(R"(\w*(?:Sound|[Mm]usic)\w*\s*=\s*\{([^}]*)\})");
    static const std::regex clipName(R"([A-Z][A-Za-z0-9]*)");
    static const std::regex spriteLine(R"((?:[Ss]prite|[Ii]cons?\b|kIcons))");
    static const std::regex materialLine(R"((?:[Mm]aterial|\bmat[A-Z]))");
    static const std::regex assetName(R"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)");
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_DIR) / "src" / "game")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::istringstream lines(ReadFile(entry.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const std::size_t comment = line.find("//");
            const std::string code = line.substr(0, comment);
            const std::string where = Relative(entry.path()) + ":" + std::to_string(number);
            auto literals = [&](const std::string& text, auto&& each) {
                for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                    each(std::string((*it)[1]));
            };
            literals(code, [&](const std::string& s) {
                if (std::regex_match(s, term)) uses.push_back({Kind::Term, s, where});
                if (!s.starts_with("idt_") && std::regex_match(s, assetName)) {
                    if (std::regex_search(code, spriteLine)) uses.push_back({Kind::Sprite, s, where});
                    if (std::regex_search(code, materialLine)) uses.push_back({Kind::Material, s, where});
                }
            });
            for (const std::regex* shape : {&clipCall, &clipList}) {
                for (std::sregex_iterator it(code.begin(), code.end(), *shape), end; it != end; ++it) {
                    literals(std::string((*it)[1]), [&](const std::string& s) {
                        if (std::regex_match(s, clipName)) uses.push_back({Kind::Clip, s, where});
                    });
                }
            }
        }
    }
    return uses;
}

// The effects by id: entry n - 1 of the effect manager's templates is the effect of id n.
std::vector<Use> EffectUses(const std::vector<std::string>& templates) {
    static const std::regex enumerator(R"(^\s*(\w+)\s*=\s*(\d+),)");
    std::vector<Use> uses;
    std::istringstream lines(ReadFile(fs::path(PROJECT_DIR) / "src/game/core/effect_id.h"));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, enumerator) || m[1] == "none") continue;
        const auto id = static_cast<std::size_t>(std::stoi(m[2]));
        const std::string name = m[1];
        const std::string where = "EffectId::" + name;
        uses.push_back({Kind::Effect, name, where});
        if (id == 0 || id > templates.size() || templates[id - 1] != "effects/" + name)
            ADD_FAILURE() << where << " (" << id << ") is not entry " << id << " of the effect templates";
    }
    return uses;
}

struct Known {
    std::set<std::string> sprites, clips, terms;
    std::vector<std::string> effectTemplates;

    Known() {
        const fs::path assets = fs::path(PROJECT_DIR) / "assets";
        const auto table = nlohmann::json::parse(ReadFile(assets / "sprites/sprites.json"));
        for (const auto& s : table.at("sprites")) sprites.insert(s.at("name").get<std::string>());
        const auto text = nlohmann::json::parse(ReadFile(assets / "text/terms.json"));
        for (const auto& [key, value] : text.at("terms").items()) terms.insert(key);
        const auto audio = nlohmann::json::parse(ReadFile(assets / "ui/audio.json"));
        for (const auto& c : audio.at("components").at(0).at("audioClips"))
            clips.insert(c.get<std::string>());
        const auto start = nlohmann::json::parse(ReadFile(assets / "scenes/start.json"));
        FindEffectTemplates(start);
    }

    void FindEffectTemplates(const nlohmann::json& value) {
        if (value.is_object()) {
            if (value.contains("effectTemplates"))
                for (const auto& t : value["effectTemplates"])
                    effectTemplates.push_back(t.is_string() ? t.get<std::string>() : "");
            for (const auto& [k, v] : value.items()) FindEffectTemplates(v);
        } else if (value.is_array()) {
            for (const auto& v : value) FindEffectTemplates(v);
        }
    }

    // Why the asset a use names is missing, or empty when it is there.
    std::string Missing(const Use& use) const {
        const fs::path assets = fs::path(PROJECT_DIR) / "assets";
        switch (use.kind) {
            case Kind::Sprite:
                return sprites.contains(use.name) ? "" : "no sprite in the sprite table";
            case Kind::Term:
                return terms.contains(use.name) ? "" : "no term in text/terms.json";
            case Kind::Clip:
                if (!clips.contains(use.name)) return "not among the audio manager's clips";
                return fs::is_regular_file(assets / "sounds" / (use.name + ".ogg")) ? ""
                                                                                    : "no sounds/<name>.ogg";
            case Kind::Effect:
                return fs::is_regular_file(assets / "effects" / (use.name + ".json"))
                           ? ""
                           : "no effects/<name>.json";
            case Kind::Material: {
                const std::string name = use.name.starts_with("materials/") ? use.name.substr(10) : use.name;
                return fs::is_regular_file(assets / "materials" / (name + ".json"))
                           ? ""
                           : "no materials/<name>.json";
            }
            case Kind::Template:
                return fs::is_regular_file(assets / (use.name + ".json")) ? "" : "no such template";
        }
        return "";
    }
};

struct Case {
    const char* label;
    Kind kind;
    std::size_t fewestUses;  // the scan finds at least this many, so a broken pattern cannot pass quietly
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

class AssetNames : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        known_ = new Known();
        uses_ = new std::vector<Use>(TemplateUses());
        for (auto& use : CodeUses()) uses_->push_back(std::move(use));
        for (auto& use : EffectUses(known_->effectTemplates)) uses_->push_back(std::move(use));
    }
    static void TearDownTestSuite() {
        delete known_;
        delete uses_;
    }
    static inline Known* known_ = nullptr;
    static inline std::vector<Use>* uses_ = nullptr;
};

TEST_P(AssetNames, EveryNamedAssetExists) {
    const Case& c = GetParam();
    std::size_t found = 0;
    for (const Use& use : *uses_) {
        if (use.kind != c.kind) continue;
        ++found;
        const std::string why = known_->Missing(use);
        EXPECT_TRUE(why.empty()) << c.label << " '" << use.name << "' (" << use.where << "): " << why;
    }
    EXPECT_GE(found, c.fewestUses) << "the scan for " << c.label << "s found too few names";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AssetNames,
                         ::testing::Values(Case{"sprite", Kind::Sprite, 300}, Case{"clip", Kind::Clip, 40},
                                           Case{"effect", Kind::Effect, 10}, Case{"term", Kind::Term, 150},
                                           Case{"material", Kind::Material, 100},
                                           Case{"template", Kind::Template, 100}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.label);
                         });

}  // namespace
