// The product's #include lines: between folders they point one way only (the window's folders
// to platform/, platform/ and cli/ to the shared libraries, each of those only to the ones it
// is built on, down to reticle/), and no file includes, through any chain, a header that leads
// back to itself. A file and its header count as one unit (CDialog.h with CDialog.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shared libraries and the ones each is built on.
const std::map<std::string, std::set<std::string>> kSharedOn = {
    {"reticle", {}},
    {"lang", {}},
    {"messages", {"reticle"}},
    {"files", {"lang", "reticle"}},
    {"sky", {"files", "lang", "reticle"}},
    {"draw", {"reticle"}},
    {"export", {"draw", "sky", "files", "lang", "reticle"}},
    {"entries", {"export", "reticle"}},
};

std::map<std::string, std::set<std::string>> MayInclude()
{
    std::map<std::string, std::set<std::string>> may = kSharedOn;
    auto above = [](std::set<std::string> folders) {
        for (const auto& [shared, on] : kSharedOn)
            folders.insert(shared);
        return folders;
    };
    may["cli"] = above({});
    may["platform"] = above({});
    may["res"] = {"platform"};
    may["dialog"] = above({"res", "platform"});
    may["view"] = above({"dialog", "res", "platform"});
    may["app"] = above({"view", "dialog", "res", "platform"});
    return may;
}

// Each folder and the folders its files may include from (its own aside).
const std::map<std::string, std::set<std::string>> kMayInclude = MayInclude();

struct Include {
    std::string from;  // "folder/File.cpp"
    std::string header;
};

struct Tree {
    std::map<std::string, std::string> folderOfHeader;  // "CDialog.h" -> "platform"
    std::vector<Include> includes;
};

// The quoted includes of every source and header in the product's folders.
Tree ReadTree(const fs::path& top)
{
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Tree tree;
    for (const auto& [folder, allowed] : kMayInclude) {
        for (const fs::directory_entry& entry : fs::directory_iterator(top / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".h" && path.extension() != ".cpp")
                continue;
            if (path.extension() == ".h")
                tree.folderOfHeader[path.filename().string()] = folder;
            std::ifstream file(path);
            std::string line;
            std::smatch match;
            while (std::getline(file, line))
                if (std::regex_search(line, match, quoted))
                    tree.includes.push_back({folder + "/" + path.filename().string(), match[1]});
        }
    }
    return tree;
}

std::string FolderOf(const std::string& file)
{
    return file.substr(0, file.find('/'));
}

// "platform/CDialog.cpp" and "platform/CDialog.h" are the unit "platform/CDialog".
std::string UnitOf(const std::string& file)
{
    return file.substr(0, file.rfind('.'));
}

const fs::path kTop = QUARNEL_SOURCE_DIR;

TEST(IncludeGraphTest, FoldersIncludeOnlyFromTheFoldersBelowThem)
{
    const Tree tree = ReadTree(kTop);
    ASSERT_FALSE(tree.includes.empty());
    for (const Include& include : tree.includes) {
        const auto found = tree.folderOfHeader.find(include.header);
        if (found == tree.folderOfHeader.end())
            continue;  // generated, or a test's own
        const std::string from = FolderOf(include.from);
        if (found->second != from) {
            EXPECT_TRUE(kMayInclude.at(from).count(found->second) != 0)
                << include.from << " includes " << found->second << "/" << include.header;
        }
    }
}

TEST(IncludeGraphTest, NoUnitLeadsBackToItself)
{
    const Tree tree = ReadTree(kTop);
    std::map<std::string, std::set<std::string>> uses;
    for (const Include& include : tree.includes) {
        const auto found = tree.folderOfHeader.find(include.header);
        if (found == tree.folderOfHeader.end())
            continue;
        const std::string from = UnitOf(include.from);
        const std::string to = UnitOf(found->second + "/" + include.header);
        if (from != to)
            uses[from].insert(to);
    }

    // Depth-first search; a unit met again while it is still on the path closes a cycle.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycles;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        state[unit] = 1;
        path.push_back(unit);
        for (const std::string& next : uses[unit]) {
            if (state[next] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    cycle += *it + " -> ";
                cycles.push_back(cycle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[unit] = 2;
    };
    for (const auto& [unit, next] : std::map(uses))
        if (state[unit] == 0)
            visit(unit);
    for (const std::string& cycle : cycles)
        ADD_FAILURE() << cycle;
}

}  // namespace
