#include "portrait/Form2.h"

// The face search: a piece of a number or name, looked for in the historical
// and the alternate faces, and a result row that picks its face.

namespace portrait {

void Form2::Text1_Change()
{
    Command1.setEnabled(!Text1.text().empty());
}

// Every item of Combo1, then of Combo2, that holds the text exactly as typed.
void Form2::Command1_Click()
{
    std::vector<std::string> rows;
    List2.clear();
    for (const CategoryControls& row : categories()) {
        if (row.category != FaceCategory::Historical && row.category != FaceCategory::Alternate)
            continue;
        const std::vector<std::string>& items = row.list.items();
        for (int position = 0; position < static_cast<int>(items.size()); ++position) {
            if (items[position].find(Text1.text()) == std::string::npos)
                continue;
            rows.push_back(items[position]);
            List2.push_back({row.category, position});
        }
    }
    List1.setItems(std::move(rows));
}

// As if the player had set the row's category and then chosen its item.
void Form2::List1_Click()
{
    const int row = List1.listIndex();
    if (row < 0)
        return;
    const SearchHit hit = List2.at(row);
    const bool historical = hit.category == FaceCategory::Historical;
    Option1.setValue(historical);
    Option2.setValue(!historical);
    (historical ? Combo1 : Combo2).setListIndex(hit.position);
}

}  // namespace portrait
