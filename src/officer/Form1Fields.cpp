/*
 * Builds fields_, the FieldBinding list that loadField and storeField walk for the pages. Four
 * lambdas fill the usual shapes of a binding. The two five-entry officer arrays are expanded with
 * referenceEntry. The debate skills get a binding of their own that holds check boxes instead of a
 * control. Every binding holds addresses of this window's controls.
 */
#include "officer/Form1.h"

#include "officer/Vocabularies.h"

// Which control shows which field of the record, by which rule, in the order
// the officer load sets them. The save converts the same table back.

namespace officer {

std::vector<FieldBinding> Form1::declareFields()
{
    namespace R = OfficerRecord;
    using enum FieldRule;
    // Labels are given only where storeField can throw: the text and number rules quote them in
    // their messages.
    const auto text = [](RecordField field, controls::TextBox& box, std::string_view label) {
        return FieldBinding{.field = field, .rule = Text, .control = &box, .label = label};
    };
    const auto number = [](RecordField field, FieldRule rule, controls::TextBox& box, std::string_view label) {
        return FieldBinding{.field = field, .rule = rule, .control = &box, .label = label};
    };
    // A list left at the default -1 has no none entry: a stored none byte keeps its previous
    // selection, and only an empty selection stores the none byte.
    const auto list = [](RecordField field, controls::ComboBox& box, int noneItem = -1) {
        return FieldBinding{.field = field, .rule = ListPosition, .control = &box, .noneItem = noneItem};
    };
    // Officer references need no label because storedOfficer never rejects a selection.
    const auto officer = [](RecordField field, controls::ComboBox& box) {
        return FieldBinding{.field = field, .rule = OfficerRef, .control = &box};
    };
    // The seven part lists after the body list share this none position.
    constexpr int ModelNone = vocabulary::ModelPartNoneItem;

    std::vector<FieldBinding> fields = {
        text(R::FamilyName, Text1, "姓"),
        text(R::GivenName, Text2, "名"),
        text(R::CourtesyName, Text3, "字"),
        number(R::FaceNumber, SignedNumber, Text9, "編號"),
        list(R::Gender, Combo26),
        number(R::AppearanceYear, SignedNumber, Text10, "登場年"),
        number(R::BirthYear, SignedNumber, Text11, "出生年"),
        number(R::DeathYear, SignedNumber, Text12, "死亡年"),
        list(R::DeathCause, Combo35),
        number(R::BloodLine, SignedNumber, Text15, "血緣"),
        officer(R::Father, Combo33),
        officer(R::Mother, Combo34),
        number(R::Generation, SmallNumber, Text17, "世代"),
        officer(R::Spouse, Combo32),
        number(R::Compatibility, SmallNumber, Text16, "相性"),
    };
    // Entry i of each reference array is bound to the i-th list: liked entry 0 goes to Combo38 and
    // disliked entry 4 to Combo47.
    const std::array<controls::ComboBox*, 5> liked = {&Combo38, &Combo39, &Combo40, &Combo41, &Combo42};
    const std::array<controls::ComboBox*, 5> disliked = {&Combo43, &Combo44, &Combo45, &Combo46, &Combo47};
    for (int entry = 0; entry < 5; ++entry)
        fields.push_back(officer(R::referenceEntry(R::LikedOfficers, entry), *liked[entry]));
    for (int entry = 0; entry < 5; ++entry)
        fields.push_back(officer(R::referenceEntry(R::DislikedOfficers, entry), *disliked[entry]));
    // The debate skill entry below leaves control null; its rule reads and writes only the five
    // check boxes, Check1 for bit 3 through Check5 for bit 7.
    const std::vector<FieldBinding> rest = {
        list(R::SpearAptitude, Combo25),
        list(R::HalberdAptitude, Combo24),
        list(R::CrossbowAptitude, Combo23),
        list(R::CavalryAptitude, Combo22),
        list(R::SiegeAptitude, Combo21),
        list(R::NavyAptitude, Combo20),
        number(R::Leadership, Ability, Text4, "統率"),
        number(R::Might, Ability, Text5, "武力"),
        number(R::Intelligence, Ability, Text6, "知力"),
        number(R::Politics, Ability, Text7, "政治"),
        number(R::Charisma, Ability, Text8, "魅力"),
        list(R::LeadershipGrowth, Combo48),
        list(R::MightGrowth, Combo49),
        list(R::IntelligenceGrowth, Combo50),
        list(R::PoliticsGrowth, Combo51),
        list(R::CharismaGrowth, Combo52),
        list(R::Birthplace, Combo36, vocabulary::BirthplaceNoneItem),
        list(R::Skill, Combo1, vocabulary::SkillNoneItem),
        list(R::DebateTopic, Combo2),
        list(R::Righteousness, Combo3),
        list(R::Ambition, Combo4),
        list(R::RecruitCriterion, Combo5),
        list(R::Temperament, Combo6),
        list(R::Voice, Combo18),
        list(R::SpeechTone, Combo19),
        list(R::HanLoyalty, Combo17),
        list(R::Aspiration, Combo7),
        list(R::LocalAttachment, Combo8),
        // The body list has no none entry: a stored 255 has no position.
        list(R::ModelBody, Combo16),
        list(R::ModelHeadwear, Combo9, ModelNone),
        list(R::ModelFace, Combo10, ModelNone),
        list(R::ModelClothes, Combo11, ModelNone),
        list(R::ModelCape, Combo12, ModelNone),
        list(R::ModelBracers, Combo13, ModelNone),
        list(R::ModelShoes, Combo14, ModelNone),
        list(R::ModelQuiver, Combo15, ModelNone),
        list(R::RightWeapon, Combo28, vocabulary::WeaponHorseNoneItem),
        list(R::Horse, Combo27, vocabulary::WeaponHorseNoneItem),
        number(R::FaceChangeAge, FaceChangeAge, Text13, "變換年齡"),
        FieldBinding{.field = R::DebateSkills,
                     .rule = DebateSkills,
                     .label = "舌戰技能",
                     .checkBoxes = {&Check1, &Check2, &Check3, &Check4, &Check5}},
        text(R::Biography, Text14, "列傳"),
        officer(R::SwornBrother1, Combo30),
        officer(R::SwornBrother2, Combo31),
        officer(R::CompatibleOfficer, Combo37),
    };
    // fields_ thus holds the liked and disliked entries between Compatibility and SpearAptitude.
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

}  // namespace officer
