#pragma once
// Which menu the game lays over its scenes: the side menu, or the drop-down panel along the top.
// A parent chooses it in the parents' corner; the settings file beside the profile keeps it.
enum class MenuStyle { Side, DropDown };
