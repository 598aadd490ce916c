#pragma once

#include <string_view>

// What a number or a name listed by Component::ListLinks stands for; the content check
// matches each kind against what content holds.
namespace game::link {

inline constexpr std::string_view kScreen = "screen";           ///< needs "Screen/Screen<N>" and a camera row
inline constexpr std::string_view kCameraRow = "camera row";    ///< needs a row in "Data/RoomCameraPos"
inline constexpr std::string_view kEventSet = "event set";      ///< the component records this event
inline constexpr std::string_view kEventRead = "event read";    ///< the component acts on this event
inline constexpr std::string_view kItemGiven = "item given";    ///< the component puts this item into the bar
inline constexpr std::string_view kItemNeeded = "item needed";  ///< the component wants this item selected
inline constexpr std::string_view kItemShown = "item shown";    ///< the component shows this item's picture
inline constexpr std::string_view kHint = "hint";               ///< needs "Hint/Hint<N>"
inline constexpr std::string_view kTemplate = "template";       ///< needs that template
inline constexpr std::string_view kPicture = "picture";         ///< needs that picture
inline constexpr std::string_view kTerm = "term";               ///< needs a row in the term table
inline constexpr std::string_view kTermGroup = "term group";    ///< needs a term starting with it
/// The answer of the hint whose content this is: "Answer/Answer<N>" for "Hint/Hint<N>".
inline constexpr std::string_view kOwnAnswer = "answer of this hint";

}  // namespace game::link
