// The stored windows as a whole: ids, frames of the single windows, and the
// pictures and music that they name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lobbyhost/catalogue/Catalogue.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost {
namespace {

// Builds the stored catalogue once, on the first call, and shares it with every test in this file
// through a function-local static.
const gui::Catalogue& catalogue()
{
    static const gui::Catalogue stored = storedCatalogue();
    return stored;
}

TEST(Catalogue, HoldsEightySevenWindowsAndStartsWithTheWelcomeWindow)
{
    std::set<gui::WindowId> ids;
    std::set<gui::WindowUnitId> units;
    for (const auto& w : catalogue().windows) {
        // Every window id has top byte 0x52 and every unit id 0x06. Each id goes into a set, so
        // the set sizes equal to 87 prove that no id or unit repeats.
        EXPECT_EQ(w.id >> 24, 0x52u);
        EXPECT_EQ(w.unitId >> 24, 0x06u);
        ids.insert(w.id);
        units.insert(w.unitId);
    }
    EXPECT_EQ(catalogue().windows.size(), 87u);
    EXPECT_EQ(ids.size(), 87u);
    EXPECT_EQ(units.size(), 87u);
    // The start window is the pair (window 0x52010001, unit 0x06010000). The frames table below
    // gives that same unit to the welcome window.
    EXPECT_EQ(catalogue().startWindow, (gui::WindowRef{0x52010001, 0x06010000}));
}

TEST(Catalogue, ControlIdsAreUniqueAndParentsArePictureBoxesOfTheSameWindow)
{
    std::set<gui::ControlId> ids;
    for (const auto& w : catalogue().windows)
        for (const auto& c : w.controls) {
            EXPECT_EQ(c.id >> 24, 0x16u) << c.name;
            // One set spans all windows, so control ids must be unique across the whole catalogue,
            // not only within a window.
            EXPECT_TRUE(ids.insert(c.id).second) << std::hex << w.id << " " << c.name;
            // A parent of 0 means the control has no parent. Any other parent must be found in the
            // same window and must be a picture box.
            if (c.parent != 0) {
                const auto* parent = w.findControl(c.parent);
                ASSERT_NE(parent, nullptr) << std::hex << w.id << " " << c.name;
                EXPECT_EQ(parent->kind(), gui::ControlKind::PicBox);
            }
        }
}

// The expected window-level data of one window. framed selects a FixedSingle border, otherwise
// None. hasPicture says whether a background picture is named.
struct Frame {
    gui::WindowId id;
    gui::WindowUnitId unit;
    int width, height;
    bool framed;
    const char* title;
    bool inTaskBar;
    bool hasPicture;
};

// The window-level data of the twelve single windows.
constexpr Frame kFrames[] = {
    {win::kWelcome, 0x06010000, 799, 599, false, "OrvellZand单机版V1.7 新版《Ashfall》", false, true},
    {win::kSystemMenu, 0x0601001f, 408, 506, false, "", false, true},
    {win::kWelcomeNotice, 0x06010028, 309, 192, false, "", false, true},
    {win::kLobby, 0x06010036, 798, 598, false, "", false, true},
    {win::kLobbyNotice, 0x060100d5, 308, 191, false, "", false, true},
    {win::kArmory, 0x0601008d, 798, 598, false, "", false, true},
    {win::kArmoryPage2, 0x0601112d, 798, 598, false, "", false, true},
    {win::kConverterMenu, 0x06010284, 608, 543, true, "Orvell armoryswap", true, false},
    {win::kConvertDoneNotice, 0x06010278, 309, 192, false, "", false, true},
    {win::kGiftPack, 0x0601063c, 799, 599, false, "", true, false},
    {win::kLuckyDraw, 0x06010644, 340, 289, true, "A礼包抽奖", true, false},
    {win::kExitConfirm, 0x0601115f, 330, 273, false, "", true, false},
};

TEST(Catalogue, SingleWindowsHaveTheirStoredFrames)
{
    // Besides the table values, every listed window must close on Escape and be movable. The trace
    // tags each failure with the window id in hex.
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(::testing::Message() << std::hex << f.id);
        const auto* w = catalogue().find(f.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->unitId, f.unit);
        EXPECT_EQ(w->width, f.width);
        EXPECT_EQ(w->height, f.height);
        EXPECT_EQ(w->border, f.framed ? gui::BorderStyle::FixedSingle : gui::BorderStyle::None);
        EXPECT_EQ(w->title, f.title);
        EXPECT_EQ(w->inTaskBar, f.inTaskBar);
        EXPECT_EQ(!w->backgroundPicture.empty(), f.hasPicture);
        EXPECT_TRUE(w->escCloses);
        EXPECT_TRUE(w->movable);
    }
    // Two checks outside the table: the exit dialog's background colour, and the armory's second
    // page reusing the first page's background picture.
    EXPECT_EQ(catalogue().find(win::kExitConfirm)->background, gui::Colour::rgbValue(0x008080));
    EXPECT_EQ(catalogue().find(win::kArmoryPage2)->backgroundPicture,
              catalogue().find(win::kArmory)->backgroundPicture);
}

TEST(Catalogue, OnlyTheWelcomeWindowHasMusicAndItLoops)
{
    for (const auto& w : catalogue().windows)
        EXPECT_EQ(w.music.empty(), w.id != win::kWelcome) << std::hex << w.id;
    EXPECT_EQ(catalogue().find(win::kWelcome)->musicMode, gui::MusicMode::Loop);
}

TEST(Catalogue, FullPagesCarryTheHeaderTexts)
{
    for (gui::WindowId page : {win::kLobby, win::kArmory, win::kArmoryPage2}) {
        SCOPED_TRACE(::testing::Message() << std::hex << page);
        const auto* w = catalogue().find(page);
        // Each of the three full-size pages must hold all three labels as transparent labels. The
        // caption and the colour are then compared for two of them.
        for (const char* name : {"透明标签1", "透明标签16", "透明标签5"}) {
            const auto* label = w->findControl(std::string_view(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->kind(), gui::ControlKind::TransLabel);
        }
        // std::get throws if props hold another variant alternative.
        EXPECT_EQ(std::get<gui::TransLabelProps>(w->findControl("透明标签1")->props).caption,
                  "全区大喇叭：欢迎来到OrvellZand单机版V1.7 新版《Ashfall》，希望你们游戏愉快！");
        EXPECT_EQ(std::get<gui::TransLabelProps>(w->findControl("透明标签5")->props).textColour,
                  gui::Colour::rgbValue(0x0088ff));
    }
}

// file -> size column of every manifest of the program.
std::map<std::string, std::string> manifestEntries()
{
    std::map<std::string, std::string> entries;
    // Reads every .tsv file in the asset directory. Empty lines and lines starting with '#' are
    // skipped. A name listed twice, in one manifest or across several, fails the test, and emplace
    // keeps the earlier entry.
    for (const auto& file : std::filesystem::directory_iterator(LOBBYHOST_ASSET_DIR)) {
        if (file.path().extension() != ".tsv")
            continue;
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string name, size;
            // Only the first two tab-separated fields are read. A line with no tab gives the whole
            // line as the name and an empty size.
            std::getline(fields, name, '\t');
            std::getline(fields, size, '\t');
            EXPECT_TRUE(entries.emplace(name, size).second) << "listed twice: " << name;
        }
    }
    return entries;
}

std::string extensionOf(const std::string& name)
{
    // The extension keeps its dot and its case: "a.JPG" gives ".JPG", which none of the format
    // sets accept.
    return std::filesystem::path(name).extension().string();
}

TEST(Catalogue, EveryPictureAndTheMusicAreListedInAManifestInAFormatTheirUseTakes)
{
    const auto entries = manifestEntries();
    // Empty asset names are skipped. Any other name must be listed in some manifest, and its
    // extension must be in the formats allowed where it is used.
    const auto check = [&](const gui::AssetName& name, std::set<std::string> formats, const std::string& where) {
        if (name.empty())
            return;
        EXPECT_TRUE(entries.contains(name)) << where << ": " << name << " is in no manifest";
        EXPECT_TRUE(formats.contains(extensionOf(name))) << where << ": " << name;
    };
    for (const auto& w : catalogue().windows) {
        std::ostringstream where;
        where << std::hex << w.id;
        check(w.backgroundPicture, {".jpg", ".bmp"}, where.str());
        // A listed background picture's size column must read width x height. For a 799 by 599
        // window that is "799x599". The contains guard keeps at() from throwing on an unlisted
        // name.
        if (!w.backgroundPicture.empty() && entries.contains(w.backgroundPicture)) {
            EXPECT_EQ(entries.at(w.backgroundPicture), std::to_string(w.width) + "x" + std::to_string(w.height))
                << where.str();
        }
        check(w.icon, {".ico"}, where.str());
        check(w.music, {".wav"}, where.str());
        for (const auto& c : w.controls) {
            const std::string at = where.str() + " " + c.name;
            // All four picture-button states accept only .jpg and .bmp, while picture boxes also
            // accept .gif.
            if (const auto* b = std::get_if<gui::PicBtnProps>(&c.props))
                for (const auto* picture : {&b->normal, &b->hover, &b->pressed, &b->disabled})
                    check(*picture, {".jpg", ".bmp"}, at);
            if (const auto* box = std::get_if<gui::PicBoxProps>(&c.props))
                check(box->picture, {".jpg", ".bmp", ".gif"}, at);
        }
    }
    // The music entry's size column is compared as one exact string, as the manifest writes it.
    EXPECT_EQ(entries.at("welcome.wav"), "5013504@44100/2/16");
}

} // namespace
} // namespace lobbyhost
