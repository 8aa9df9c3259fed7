#include "officer/OfficerNames.h"

#include "controls/ZeroPadded.h"

#include <array>
#include <string_view>

namespace vocabulary {
namespace {

struct Respelling {
    int number;
    std::string_view name;
};

// Officers whose name the Japanese edition writes differently.
constexpr std::array kRespelledOfficers = std::to_array<Respelling>({
    {6, "於禁"}, {7, "於詮"}, {49, "王纍"}, {184, "孔胄"}, {224, "師篡"}, {229, "司馬胄"},
    {249, "朱雋"}, {255, "淳於瓊"}, {257, "荀勖"}, {441, "趙纍"}, {475, "田豊"}, {611, "李豊"},
    {612, "李豊"}, {613, "李豊"}, {616, "劉貴"}, {628, "劉璇"}, {703, "於吉"}, {713, "南鬥"},
    {716, "兵士"}, {720, "子供"}, {723, "羌頭目"}, {724, "羌武將"}, {731, "赤坊"}, {733, "有力者"},
    {734, "醫者"}, {738, "老婆"}, {744, "衛士"}, {746, "黃巾賊"}, {747, "武蕓者"}, {751, "若者"},
    {752, "町娘"}, {753, "童子"}, {755, "金持"}, {757, "泥棒"}, {759, "酒家娘"}, {760, "飯店娘"},
});

// Officers the Japanese edition leaves without a name.
constexpr std::array kUnnamedOfficers{717, 718};

// From officer `from` on, the names become prefix + n as two ASCII digits, for
// n = first..last.
void overwriteRun(std::vector<std::string>& names, int from, std::string_view prefix, int first,
                  int last)
{
    for (int n = first; n <= last; ++n)
        names[from + n - first] = std::string(prefix) + zeroPadded(n, 2);
}

}  // namespace

std::vector<std::string> japaneseOfficerNames()
{
    std::vector<std::string> names = chineseOfficerNames();
    for (const auto& [number, name] : kRespelledOfficers)
        names[number] = name;
    for (const int number : kUnnamedOfficers)
        names[number].clear();
    overwriteRun(names, 670, "史實", 1, 30);
    overwriteRun(names, 763, "??", 64, 99);
    names[772] = "??76";  // the edition repeats 76 where 73 would follow
    names[799] = "??A0";
    overwriteRun(names, 832, "??", 33, 50);
    return names;
}

}  // namespace vocabulary
