#pragma once

namespace portrait {

// The four kinds of face the image settings window offers, one list each.
enum class FaceCategory {
    Historical,  // the game's historical officers
    Alternate,   // the game's alternate faces of historical officers
    NewOfficer,  // the game's faces for new officers
    Added,       // faces from the player's own face files
};

}  // namespace portrait
