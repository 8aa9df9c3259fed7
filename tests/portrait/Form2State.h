#pragma once

#include "portrait/Form2.h"

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What a player sees of the image settings window, taken apart so that tests
// can say what a click must change and what it must leave alone.

// Everything but the search results: the category that is on, the lists
// that can be used, each list's selection, the player's faces on offer, the
// preview (the very picture, not an equal one) and the search box.
struct Form2Choice {
    std::vector<portrait::FaceCategory> optionsOn;
    std::vector<portrait::FaceCategory> listsEnabled;
    std::array<int, 4> listIndexes{};
    std::vector<std::string> addedFaces;
    const controls::Picture* preview = nullptr;
    std::string searchText;
    bool searchEnabled = false;
    bool critPictureEnabled = false;

    bool operator==(const Form2Choice&) const = default;
};

// The rows of the result list, the list and position each one picks, and
// the row the player picked last (-1 for none).
struct Form2SearchResult {
    std::vector<std::string> rows;
    std::vector<std::pair<portrait::FaceCategory, int>> hits;
    int pickedRow = -1;

    bool operator==(const Form2SearchResult&) const = default;
};

inline std::vector<const controls::ItemList*> categoryLists(const portrait::Form2& form)
{
    return {&form.Combo1, &form.Combo2, &form.Combo3, &form.Combo5};
}

inline const controls::ItemList& listOf(const portrait::Form2& form, portrait::FaceCategory category)
{
    return *categoryLists(form).at(static_cast<std::size_t>(category));
}

inline Form2Choice choiceOf(const portrait::Form2& form)
{
    using portrait::FaceCategory;
    const std::array<const controls::OptionButton*, 4> options = {&form.Option1, &form.Option2, &form.Option3,
                                                                   &form.Option4};
    Form2Choice choice;
    for (const FaceCategory category :
         {FaceCategory::Historical, FaceCategory::Alternate, FaceCategory::NewOfficer, FaceCategory::Added}) {
        const auto index = static_cast<std::size_t>(category);
        if (options[index]->value())
            choice.optionsOn.push_back(category);
        if (listOf(form, category).enabled())
            choice.listsEnabled.push_back(category);
        choice.listIndexes[index] = listOf(form, category).listIndex();
    }
    choice.addedFaces = form.Combo5.items();
    choice.preview = form.Picture1.picture().get();
    choice.searchText = form.Text1.text();
    choice.searchEnabled = form.Command1.enabled();
    choice.critPictureEnabled = form.Command3.enabled();
    return choice;
}

inline Form2SearchResult searchResultOf(const portrait::Form2& form)
{
    Form2SearchResult result{form.List1.items(), {}, form.List1.listIndex()};
    for (const portrait::Form2::SearchHit& hit : form.List2)
        result.hits.emplace_back(hit.category, hit.position);
    return result;
}

inline void PrintTo(const Form2Choice& choice, std::ostream* out)
{
    *out << "{options on:";
    for (const auto category : choice.optionsOn)
        *out << ' ' << static_cast<int>(category);
    *out << "; lists enabled:";
    for (const auto category : choice.listsEnabled)
        *out << ' ' << static_cast<int>(category);
    *out << "; selected:";
    for (const int index : choice.listIndexes)
        *out << ' ' << index;
    *out << "; " << choice.addedFaces.size() << " added faces; preview " << choice.preview << "; search \""
         << choice.searchText << "\" " << (choice.searchEnabled ? "enabled" : "disabled") << "; 爆擊圖片 "
         << (choice.critPictureEnabled ? "enabled" : "disabled") << '}';
}

inline void PrintTo(const Form2SearchResult& result, std::ostream* out)
{
    *out << '{' << result.rows.size() << " rows";
    for (std::size_t row = 0; row < result.rows.size() && row < 4; ++row)
        *out << " \"" << result.rows[row] << '"';
    *out << "; " << result.hits.size() << " hits; picked row " << result.pickedRow << '}';
}
