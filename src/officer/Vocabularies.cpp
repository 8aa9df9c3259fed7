/*
 * Builds the item texts of the main window's pick lists, where an item's position in its list is
 * the value the officer file stores for it. The officer list joins the 850 edition names from
 * OfficerNames.h, 150 slot placeholders and a final "無" at position 1000. The model-set table
 * feeds both the model part lists and the presets. Every list that has a none item puts it last.
 * The "255" in a none item's text is the stored byte, while its position is 100, 128, 12 or 6,
 * depending on the list.
 */
#include "officer/Vocabularies.h"

#include "officer/OfficerNames.h"
#include "controls/ZeroPadded.h"

#include <array>
#include <string_view>

namespace vocabulary {
namespace {

// The skills, in the order of the numbers the officer file stores.
constexpr std::array<std::string_view, 100> kSkillNames{
    /* 00 */ "飛將", "遁走", "強行", "長驅", "推進", "操舵", "踏破", "運搬", "解毒", "掃討",
    /* 10 */ "威風", "昂揚", "連戰", "急襲", "強襲", "亂戰", "待伏", "攻城", "掎角", "捕縛",
    /* 20 */ "精妙", "強奪", "心攻", "驅逐", "射程", "白馬", "補佐", "不屈", "金剛", "鐵壁",
    /* 30 */ "怒髮", "藤甲", "強運", "血路", "槍將", "戟將", "弓將", "騎將", "水將", "勇將",
    /* 40 */ "神將", "鬥神", "槍神", "戟神", "弓神", "騎神", "工神", "水神", "霸王", "疾走",
    /* 50 */ "射手", "猛者", "護衛", "火攻", "言毒", "機略", "詭計", "虛實", "妙計", "秘計",
    /* 60 */ "看破", "洞察", "火神", "神算", "百出", "鬼謀", "連環", "深謀", "反計", "傾國",
    /* 70 */ "妖術", "鬼門", "規律", "沉著", "明鏡", "樂奏", "詩想", "築城", "屯田", "名聲",
    /* 80 */ "能吏", "繁殖", "發明", "造船", "指導", "眼力", "論客", "富豪", "米道", "徵稅",
    /* 90 */ "徵收", "親烏", "親羌", "親越", "親蠻", "威壓", "仁政", "風水", "祈願", "內助",
};

// The model sets, shared by the seven model part lists and the 3D presets.
// The parentheses are ASCII; 郭嘉？ ends in a full-width question mark.
constexpr std::array<std::string_view, 128> kModelSetNames{
    /* 000 */ "趙雲(1)", "諸葛亮(1)", "關羽(1)", "曹操(1)", "張遼(1)", "劉備(1)",
    /* 006 */ "呂布(1)", "周瑜(1)", "馬超(1)", "陸遜(1)", "張飛(1)", "姜維(1)",
    /* 012 */ "孫策(1)", "貂蟬(1)", "美女", "美女", "美女", "孫尚香(1)",
    /* 018 */ "夏侯惇(1)", "甘寧(1)", "黃忠(1)", "司馬懿(1)", "龐統", "夏侯淵",
    /* 024 */ "太史慈", "徐晃(1)", "張郃(1)", "許褚", "猛男", "猛男",
    /* 030 */ "典韋", "大喬", "小喬", "黃月英", "祝融", "孟獲",
    /* 036 */ "周泰", "魯肅", "龐德", "郭嘉", "郭嘉？", "徐庶",
    /* 042 */ "荀彧(1)", "賈詡", "趙雲(2)", "諸葛亮(2)", "關羽(2)", "曹操(2)",
    /* 048 */ "張遼(2)", "劉備(2)", "呂布(2)", "周瑜(2)", "馬超(2)", "陸遜(2)",
    /* 054 */ "張飛(2)", "姜維(2)", "孫策(2)", "貂蟬(2)", "孫尚香(2)", "夏侯惇(2)",
    /* 060 */ "甘寧(2)", "黃忠(2)", "司馬懿(2)", "徐晃(2)", "張郃(2)", "荀彧(2)",
    /* 066 */ "黃帝", "黃后", "赤帝", "赤后", "漢帝", "烏丸羌",
    /* 072 */ "山越南蠻白", "山越南蠻赤", "武官男赤(1)", "武官男赤(2)", "武官男赤(3)", "武官女赤(1)",
    /* 078 */ "武官女赤(2)", "文官男赤(1)", "文官男赤(2)", "文官女赤(1)", "文官女赤(2)", "武官男青(1)",
    /* 084 */ "武官男青(2)", "武官男青(3)", "武官女青(1)", "武官女青(2)", "文官男青(1)", "文官男青(2)",
    /* 090 */ "文官女青(1)", "文官女青(2)", "武官男黑(1)", "武官男黑(2)", "武官男黑(3)", "武官女黑(1)",
    /* 096 */ "武官女黑(2)", "文官男黑(1)", "文官男黑(2)", "文官女黑(1)", "文官女黑(2)", "武官男黃(1)",
    /* 102 */ "武官男黃(2)", "武官男黃(3)", "武官女黃(1)", "武官女黃(2)", "文官男黃(1)", "文官男黃(2)",
    /* 108 */ "文官女黃(1)", "文官女黃(2)", "武官男白(1)", "武官男白(2)", "武官男白(3)", "武官女白(1)",
    /* 114 */ "武官女白(2)", "文官男白(1)", "文官男白(2)", "文官女白(1)", "文官女白(2)", "武官男綠(1)",
    /* 120 */ "武官男綠(2)", "武官男綠(3)", "武官女綠(1)", "武官女綠(2)", "文官男綠(1)", "文官男綠(2)",
    /* 126 */ "文官女綠(1)", "文官女綠(2)",
};

// "number name", or the bare number for an officer without a name.
std::string officerItem(int number, const std::string& name)
{
    // The number is padded to three digits, as the header's "000 阿會喃" shows. An empty name leaves
    // the bare padded number as the whole item.
    std::string item = zeroPadded(number, 3);
    if (!name.empty())
        item += " " + name;
    return item;
}

// "000 - 趙雲(1)" .. "127 - 文官女綠(2)".
std::vector<std::string> modelSetItems()
{
    std::vector<std::string> items;
    // The loop covers positions 0..127, so each item's position equals the model-set number in its
    // text.
    for (int n = 0; n < static_cast<int>(kModelSetNames.size()); ++n)
        items.push_back(zeroPadded(n, 3) + " - " + std::string(kModelSetNames[n]));
    return items;
}

// The weapon, horse and model part lists share this text. Its position differs by list: 6 in the
// weapon and horse lists, and 128 in the model part lists.
constexpr std::string_view ModelNoneText = "255 - 無";

}  // namespace

std::vector<std::string> officerPickListItems(OfficerNameSet nameSet)
{
    // names is indexed 0..849 without checks, so it must hold at least NamedOfficerCount entries.
    const std::vector<std::string> names =
        nameSet == OfficerNameSet::Japanese ? japaneseOfficerNames() : chineseOfficerNames();
    std::vector<std::string> items;
    // 1001 items: 850 named officers, 150 slot placeholders and the none item.
    items.reserve(OfficerNoneItem + 1);
    for (int number = 0; number < NamedOfficerCount; ++number)
        items.push_back(officerItem(number, names[number]));
    // The slot is the number minus 850. For example, number 900 is slot 50 and gets "900 新武將051".
    for (int number = NamedOfficerCount; number < OfficerNoneItem; ++number)
        items.push_back(officerSlotPlaceholder(number - NamedOfficerCount));
    // This item lands at position 1000, which is OfficerNoneItem.
    items.push_back("無");
    return items;
}

std::string officerSlotPlaceholder(int slot)
{
    // The text counts slots from 1. Slot 0 gives "850 新武將001", and slot 149 gives "999 新武將150".
    return zeroPadded(NamedOfficerCount + slot, 3) + " 新武將" + zeroPadded(slot + 1, 3);
}

std::vector<std::string> skillItems()
{
    std::vector<std::string> items;
    // Skills use two-digit numbers, so 100 items run "00" through "99".
    for (int n = 0; n < static_cast<int>(kSkillNames.size()); ++n)
        items.push_back(zeroPadded(n, 2) + " " + std::string(kSkillNames[n]));
    // Position 100, which is SkillNoneItem, although the text shows the stored 255.
    items.push_back("255 無");
    return items;
}

std::vector<std::string> modelPartItems()
{
    // The model part lists always offer the none item, which makes 129 items.
    return presetItems(true);
}

std::vector<std::string> presetItems(bool withNoneItem)
{
    std::vector<std::string> items = modelSetItems();
    // Without the flag, the presets stop at 128 items and have no none entry.
    if (withNoneItem)
        items.emplace_back(ModelNoneText);
    return items;
}

std::vector<std::string> sexItems() { return {"男", "女"}; }

std::vector<std::string> deathCauseItems() { return {"自然死亡", "不自然死"}; }

std::vector<std::string> birthplaceItems()
{
    // 13 items. "無" is at position 12, which is BirthplaceNoneItem.
    return {"幽州", "冀州", "青徐", "兗予", "司隸", "京兆", "涼州",
            "揚州", "荊北", "荊南", "益州", "南中", "無"};
}

std::vector<std::string> growthItems()
{
    return {"超持續型", "持續型", "早熟型", "早熟持續型", "普通型",
            "普通持續型", "晚成型", "超晚成型", "張飛型"};
}

// The leading blank of each grade is part of the text.
std::vector<std::string> aptitudeItems() { return {" C", " B", " A", " S"}; }

std::vector<std::string> debateTopicItems() { return {"故事", "道理", "時節"}; }

std::vector<std::string> levelItems() { return {"極低", "低", "普通", "高", "極高"}; }

std::vector<std::string> recruitCriterionItems() { return {"能力", "實績", "名聲", "義理", "任意"}; }

std::vector<std::string> temperamentItems() { return {"小心", "冷靜", "剛膽", "豬突"}; }

std::vector<std::string> voiceItems()
{
    return {"男小心", "男冷靜", "男剛膽", "男豬突", "女冷靜", "女剛膽豬突", "呂布", "諸葛亮"};
}

std::vector<std::string> speechToneItems()
{
    return {"女蠻族", "女尊大", "女丁寧", "女威嚴", "女普通", "張飛", "男蠻族", "關羽",
            "男豪放", "男威嚴", "男尊大", "男亂暴", "男謙遜", "男殷勤", "男丁寧", "男普通"};
}

std::vector<std::string> hanLoyaltyItems() { return {"無視", "普通", "重視"}; }

std::vector<std::string> aspirationItems() { return {"中華統一", "地方統一", "州統一", "維持現狀"}; }

std::vector<std::string> localAttachmentItems() { return {"重視", "臨機應變", "無頓著"}; }

std::vector<std::string> modelBodyItems()
{
    return {"0 - 男一般", "1 - 女子", "2 - 男魁武", "3 - 手持扇"};
}

std::vector<std::string> weaponItems()
{
    // Seven items. The none item is at position 6, which is WeaponHorseNoneItem; horseItems below
    // has the same shape.
    return {"0 - 普通槍", "1 - 蛇矛", "2 - 青龍偃月刀", "3 - 方天畫戟",
            "4 - 箭", "5 - 扇", std::string(ModelNoneText)};
}

std::vector<std::string> horseItems()
{
    return {"0 - 普通馬", "1 - 赤兔馬", "2 - 的盧", "3 - 絕影",
            "4 - 爪黃飛電", "5 - 大宛馬", std::string(ModelNoneText)};
}

}  // namespace vocabulary
