#pragma once
#include <string>

namespace gs {

// The platform's text entry while an InputField has the focus: SDL's text
// input on the desktop; on a page also a hidden text box of the page's own,
// so that a phone shows its keyboard (it shows none for a canvas). `text` is
// what the field holds as the edit begins.
void showTextEntry(const std::string& text);
void hideTextEntry();

}  // namespace gs
