/*
 * Holds the release notes as a fixed array of lines and joins them into the single text that the
 * notes label shows, with CR LF between lines.
 */
#include "ReleaseNotes.h"

#include <array>

namespace startpad {
namespace {

// Full-width punctuation, the doubled blanks and the unclosed bracket are
// part of the shipped text.
constexpr std::array<std::string_view, 24> kLines{
    "2：保证游戏目录下有2G以上的空间！",
    "3：进入游戏后，请将游戏分辨率调到1024x768 这样记分牌和杀敌图标就在中间了",
    "4：进入游戏后，请将加速方式更改为 D3D  加速方式！",
    "5：如游戏目录过大，请定时删除一些游戏缓存（orvdp格式文件）",
    "—————————————更新如下——————————————————",
    "一、加入两个模式转换，分别是歼灭模式和特殊站模式。",
    "二、模式更新，更新幽灵模式~ 完美解决电脑bot看得到幽灵鬼的大BUG！",
    "三、新角色——Vessra！（暂不完全，目前只有匪手臂）",
    "四、保留旧时角色——刀锋！（已完美，警匪都有）",
    "五、更新两个旧地图，分别是“研发基地正式版V2”和“地下研究所测试版V1”",
    "六、加入及更新近二十把武器。（在此不多作解释）",
    "八、救世主枪动作修复，不再动作错误，加入连阻准心，不用再开镜瞄准打了",
    "九、救世主榴弹问题修复，修复榴弹打不出血问题",
    "十、救世主榴弹打僵尸问题修复，榴弹轰僵尸，以前的版本都会把僵尸轰得老远，现在修复了~  普通的后退而已。。。不会轰老远。。。",
    "十一、修复自动进入游戏800金币问题，现在是8888，够买好几把武器了。",
    "十二、加特林模型预热，转几圈才发子弹，更高仿了（也有bug，就是没子弹后他不会自动停下。。。所以玩家们。。注意下子弹勒）",
    "十三、记分牌实现真正计分（团队模式和挑战模式除外。。。",
    "十四、修复僵尸补给箱拿枪问题",
    "十五、修复补给箱过早出现问题（设定每30秒出现一次！）",
    "十六、所有模式贴图（768*384）更改为512*512格式（黄金RPK除外）！",
    "十七、新功能！登录器开启 “礼包抽奖” 功能！（仅开通黄金武器抽奖A包，话说~ 抽奖基本来说现在是没用的，因为抽到的东西你都有，嘻嘻！）",
    "十八、登录器开启“注册帐号”功能！",
    "二十、生化模式及救世主模式武器威力更新！",
    "更多优化请进入游戏体验，在这我就不多说了！",
};

} // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const std::string_view> releaseNoteLines() { return kLines; }

std::string releaseNotesText()
{
    // The array's size is fixed at 24, so front() always has a line to start from.
    std::string text(kLines.front());
    for (std::string_view line : std::span(kLines).subspan(1)) {
        // The break goes before each later line, never after one, so lines a, b, c give a CR LF b
        // CR LF c and 24 lines give 23 breaks.
        text += "\r\n";
        text += line;
    }
    return text;
}

} // namespace startpad
