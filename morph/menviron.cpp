/*
 * Keeps the two text parts, the start code and the form slots that a book's run works on.
 * AllocForms must come before SetForm, which ignores slots that do not exist; a slot whose pointer
 * is null counts as free.
 */
#include "morph/menviron.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/textfuncs.h"

void MEnviron::Reset() {
    part1_.Clear();
    part2_.Clear();
    startCode_ = -1;
    forms_.clear();
}

const char* MEnviron::GetPart(int i) const {
    if (i == 0) return part1_.Text();
    if (i == 1) return part2_.Text();
    return "";
}

void MEnviron::AllocForms(int n) {
    forms_.clear();
    // The cap keeps every slot index within the 16-bit result of FirstFreeForm.
    if (n >= 1) forms_.resize(static_cast<std::size_t>(std::min(n, int{INT16_MAX})));
}

void MEnviron::SetForm(int i, const char* text) {
    if (i >= 0 && i < static_cast<int>(forms_.size())) forms_[i].Set(text != nullptr ? text : "");
}

const char* MEnviron::GetForm(int i) const {
    if (i < 0 || i >= static_cast<int>(forms_.size())) return nullptr;
    return forms_[i].Ptr();
}

int16_t MEnviron::FirstFreeForm() const {
    for (std::size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].Ptr() == nullptr) return static_cast<int16_t>(i);
    return -1;
}

void MEnviron::StripBraces() {
    for (sString& form : forms_) {
        // Free slots are skipped first, as strpbrk must not be given null.
        if (form.Ptr() == nullptr || std::strpbrk(form.Ptr(), "{}") == nullptr) continue;
        std::string text = form.Text();
        StripChars(text.data(), "{}");
        form.Set(text.c_str());
    }
}
