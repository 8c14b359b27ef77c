// The pictures the room windows name are listed in lobbyhost's manifests,
// once each, sized to what shows them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "RoomWindowsFixture.h"

namespace lobbyhost {
namespace {

namespace fs = std::filesystem;

// One manifest line: the listed size, the role text and the manifest file that listed it.
struct Entry {
    int width = 0;
    int height = 0;
    std::string role;
    std::string manifest;
};

struct Size {
    int width = 0;
    int height = 0;
    // Size is compared with == and printed as width x height, for example 417x329, so gtest's
    // failure message shows both sizes.
    friend bool operator==(const Size&, const Size&) = default;
};

std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.width << "x" << size.height; }

// Every picture entry of every lobbyhost manifest; a name listed twice is
// reported by the caller through `duplicates`.
std::map<std::string, Entry> readManifests(std::vector<std::string>& duplicates)
{
    std::map<std::string, Entry> entries;
    // Every .tsv file in LOBBYHOST_ASSET_DIR is read. The directory order is unspecified, so which
    // file's entry wins for a name listed twice depends on it.
    for (const auto& file : fs::directory_iterator(LOBBYHOST_ASSET_DIR)) {
        if (file.path().extension() != ".tsv")
            continue;
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line.front() == '#')
                continue;
            // A line holds the name, a tab, the size, a tab and the role, where the role is the
            // rest of the line.
            std::istringstream fields(line);
            std::string name, size, role;
            std::getline(fields, name, '\t');
            std::getline(fields, size, '\t');
            std::getline(fields, role);
            Entry entry{0, 0, role, file.path().filename().string()};
            char x = 0;
            // "417x329" reads as width 417, the separator 'x' and height 329. A size that does not
            // parse leaves width and height at 0, which then fails the size check.
            std::istringstream(size) >> entry.width >> x >> entry.height;
            // emplace keeps the first entry for a name, and any later repeat is reported.
            if (!entries.emplace(name, entry).second)
                duplicates.push_back(name);
        }
    }
    return entries;
}

// Each picture a room window names, with the largest size that shows it.
std::map<std::string, Size> picturesOfRoomWindows()
{
    std::map<std::string, Size> pictures;
    // Empty names are skipped. Each dimension keeps its largest value, so a picture shown at
    // 100x30 and at 80x40 is recorded as 100x40.
    const auto use = [&](const gui::AssetName& name, int width, int height) {
        if (name.empty())
            return;
        Size& size = pictures[name];
        size = {std::max(size.width, width), std::max(size.height, height)};
    };
    for (const gui::WindowDefinition& window : testing::roomWindows()) {
        // A window's background counts at the whole window's size.
        use(window.backgroundPicture, window.width, window.height);
        for (const gui::ControlDefinition& c : window.controls) {
            if (const auto* box = std::get_if<gui::PicBoxProps>(&c.props))
                use(box->picture, c.rect.width, c.rect.height);
            if (const auto* button = std::get_if<gui::PicBtnProps>(&c.props)) {
                // All four button states count at the button's size.
                for (const auto* name : {&button->normal, &button->hover, &button->pressed, &button->disabled})
                    use(*name, c.rect.width, c.rect.height);
            }
        }
    }
    return pictures;
}

TEST(RoomAssets, EveryPictureIsListedOnceAndSizedToWhatShowsIt)
{
    std::vector<std::string> duplicates;
    const auto manifest = readManifests(duplicates);
    EXPECT_TRUE(duplicates.empty()) << "listed twice: " << ::testing::PrintToString(duplicates);

    for (const auto& [name, shown] : picturesOfRoomWindows()) {
        const auto it = manifest.find(name);
        if (it == manifest.end()) {
            ADD_FAILURE() << name << " is in no lobbyhost manifest";
            continue;
        }
        // The listed size must equal the largest size at which any room window shows the picture.
        EXPECT_EQ((Size{it->second.width, it->second.height}), shown) << name;
        EXPECT_FALSE(it->second.role.empty()) << name << " needs a role text for its placeholder";
        const std::string extension = fs::path(name).extension().string();
        EXPECT_TRUE(extension == ".jpg" || extension == ".bmp") << name;
    }
}

// This is the reverse check, limited to rooms.tsv: every entry there must be shown by some room
// window. Entries of other manifests are not checked here.
TEST(RoomAssets, RoomManifestListsOnlyPicturesTheRoomWindowsShow)
{
    std::vector<std::string> duplicates;
    const auto shown = picturesOfRoomWindows();
    for (const auto& [name, entry] : readManifests(duplicates)) {
        if (entry.manifest == "rooms.tsv") {
            EXPECT_TRUE(shown.contains(name)) << name << " is listed but shown nowhere";
        }
    }
    // The two formats that the room art is delivered in.
    EXPECT_TRUE(shown.contains("room_bg.bmp"));
    // 417x329 is the size of the dialogs' art box 图片框1.
    EXPECT_EQ(shown.at("dialog_bg.jpg"), (Size{417, 329}));
}

} // namespace
} // namespace lobbyhost
