/*
 * Holds the fixed table of start recipes, one per room page, and looks them up by page id. Each
 * row pairs a shared mode-converter constant with the map's converter, its pause kind and the
 * engine command line, so all twelve 团队竞技模式 rooms, for example, point at kTeam. Callers either
 * walk gameStartRecipes() in table order or ask recipeOf for one page and must handle a null
 * result.
 */
#include "GameStartRecipes.h"

#include <algorithm>
#include <array>

namespace lobbyhost {

namespace {

using P = PauseKind;

// The converter of each mode is named exactly as the mode selector lists the mode.
constexpr std::string_view kTeam = "\\团队竞技模式.exe";
// Used by the two 幽灵模式 rooms, which also share the map converter DiXiaYanJiuSuo.exe and differ
// only in their pause and engine map (Orv_DiXiaYanJiuSuoxin versus Orv_DiXiaYanJiuSuo).
constexpr std::string_view kGhost = "\\幽灵模式.exe";
// Five rooms use this, and every one pauses: ShaMoHui with Delay, the other four with Sleep.
constexpr std::string_view kBlasting = "\\爆破模式.exe";
// Two rooms use this: SiWangShiZi starts the engine straight after its map converter (None), while
// XianZhan waits with Delay.
constexpr std::string_view kAnnihilation = "\\歼灭模式.exe";
// Three rooms use this; JingJiChang waits with Delay and the other two go straight on.
constexpr std::string_view kSpecial = "\\特殊站模式.exe";
// Six rooms whose map converters and engine lines recur under kSaviour. 13HaoDiQu is one of the
// two maps started with +maxplayers 12 rather than 16.
constexpr std::string_view kZombie = "\\生化模式.exe";
// Seven rooms: the six maps of kZombie with their own pause kinds (SiWangZhongXing is None under
// 生化模式 but Delay here), plus ShengHuaJiaoDouChang, the only one of the seven with Sleep.
constexpr std::string_view kSaviour = "\\救世主模式.exe";
// Only one room uses this, and its engine map carries a _night suffix that the map converter's
// name lacks.
constexpr std::string_view kChallenge = "\\挑战模式.exe";

// The literals are kept as the game's files are named, misspellings
// included ("YunShuChuang" beside "Orv_YunShuChuan", "Orv-ShengHuaJinZiTa"):
// they must name the files that are there.
constexpr std::array<GameStartRecipe, 38> kRecipes = {{
    {0x520100a3, kTeam, "\\YunShuChuang.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_YunShuChuan.exe"},
    {0x52010455, kTeam, "\\LeiTingShangZhuan.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_LeiTingShanZhuan.exe"},
    {0x5201022e, kTeam, "\\BoSiXiaoZhen.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_BoSiXiaoZhen.exe"},
    {0x520104b9, kTeam, "\\FiQiCangKu.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_FeiQiCangKu.exe"},
    {0x52010491, kTeam, "\\HuoCheZhan.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_HuoCheZhan.exe"},
    {0x520101db, kTeam, "\\JinZiTa.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_JinZiTa.exe"},
    {0x52010508, kTeam, "\\JuChang.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_JuChang.exe"},
    {0x5201047d, kTeam, "\\JunShiJiDi.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_JunShiJiDi.exe"},
    {0x520105e5, kTeam, "\\LongCheng.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_LongCheng.exe"},
    {0x520101bf, kTeam, "\\SaiCheZhiCheng.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_SaiCheZhiCheng.exe"},
    {0x52010405, kTeam, "\\ShaMo1-TD.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_ShaMo-TD.exe"},
    {0x52010213, kTeam, "\\YeDaoZhiDian.exe", P::Delay, "\\cstrike +maxplayers 12 +map Orv_YeDaoZhiDian.exe"},
    {0x52010114, kGhost, "\\DiXiaYanJiuSuo.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_DiXiaYanJiuSuoxin.exe"},
    {0x52010692, kGhost, "\\DiXiaYanJiuSuo.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_DiXiaYanJiuSuo.exe"},
    {0x520100f8, kBlasting, "\\ShaMoHui.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_ShaMoHui.exe"},
    {0x520103cf, kBlasting, "\\HeiSeChengZheng.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_HeiSeChengZhen.exe"},
    {0x520104a5, kBlasting, "\\XingNianGuangChang.exe", P::Sleep,
     "\\cstrike +maxplayers 16 +map Orv_XinNianGuangChang.exe"},
    {0x520104f5, kBlasting, "\\GongDianSuo.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_GongDianSuo.exe"},
    {0x520104e1, kBlasting, "\\HuangJinZhiGuo.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_HuangJingZhiGuo.exe"},
    {0x520101a2, kAnnihilation, "\\SiWangShiZi.exe", P::None, "\\cstrike +maxplayers 16 +map Orv_SiWanShiZi.exe"},
    {0x520101f7, kAnnihilation, "\\XianZhan.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_XiangZhan.exe"},
    {0x52010168, kSpecial, "\\JingJiChang.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_JinJiChang.exe"},
    {0x52010185, kSpecial, "\\ShouWangZhiCheng.exe", P::None, "\\cstrike +maxplayers 16 +map Orv_ShouWangZhiCheng.exe"},
    {0x52010441, kSpecial, "\\SiWangSuiDao.exe", P::None, "\\cstrike +maxplayers 16 +map Orv_SiWangSuiDao.exe"},
    {0x520100df, kZombie, "\\13HaoDiQu.exe", P::None, "\\cstrike +maxplayers 12 +map Orv_13HaoDiQu.exe"},
    {0x5201042d, kZombie, "\\SiWangZhongXing.exe", P::None, "\\cstrike +maxplayers 16 +map Orv_ShiWangZhongXin.exe"},
    {0x5201014b, kZombie, "\\ShengHuaJinZiTa.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv-ShengHuaJinZiTa.exe"},
    {0x52010419, kZombie, "\\ShengHuaGangKou.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_ShengHuaGangKou.exe"},
    {0x520105c8, kZombie, "\\YanFaJiDi.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_YanFaJiDi.exe"},
    {0x520104cd, kZombie, "\\MingShengGuJi.exe", P::Sleep, "\\cstrike +maxplayers 16 +map Orv_MingShengGuJi.exe"},
    {0x52010ad1, kSaviour, "\\13HaoDiQu.exe", P::None, "\\cstrike +maxplayers 12 +map Orv_13HaoDiQu.exe"},
    {0x52010b6d, kSaviour, "\\SiWangZhongXing.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_ShiWangZhongXin.exe"},
    {0x52010b47, kSaviour, "\\ShengHuaJinZiTa.exe", P::None, "\\cstrike +maxplayers 16 +map Orv-ShengHuaJinZiTa.exe"},
    {0x52010b21, kSaviour, "\\ShengHuaGangKou.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_ShengHuaGangKou.exe"},
    {0x52010b8f, kSaviour, "\\YanFaJiDi.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_YanFaJiDi.exe"},
    {0x52010bc8, kSaviour, "\\MingShengGuJi.exe", P::Delay, "\\cstrike +maxplayers 16 +map Orv_MingShengGuJi.exe"},
    {0x520103f1, kSaviour, "\\ShengHuaJiaoDouChang.exe", P::Sleep,
     "\\cstrike +maxplayers 16 +map Orv_ShengHuaJiaoDouChang.exe"},
    {0x52010469, kChallenge, "\\ShenMiYingDi.exe", P::Sleep,
     "\\cstrike +maxplayers 16 +map Orv_ShenMiYingDi_night.exe"},
}};

} // namespace

// Views the whole constant table in room-table order; kRecipes lives at namespace scope, so the
// span stays valid for the program's life.
std::span<const GameStartRecipe> gameStartRecipes() { return kRecipes; }

const GameStartRecipe* recipeOf(gui::WindowId roomPage)
{
    // Linear search over the 38 rows by roomPage; each page id appears in the table once, so the
    // first match is the only one.
    auto it = std::ranges::find(kRecipes, roomPage, &GameStartRecipe::roomPage);
    // The result points into kRecipes and never dangles; any id not in the table gives nullptr.
    return it == kRecipes.end() ? nullptr : &*it;
}

} // namespace lobbyhost
