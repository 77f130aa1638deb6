// Shared helpers of the demo-data tests: where the built data lie, and the code-page-437 conversions
// between the tests' UTF-8 tables and the databases' texts.
#pragma once

#include <string>

class Morpher;
class MEnviron;

// The program directory with the built data files, ending in '/': the environment variable
// QV_PROGRAM_DIR. Empty when it is not set.
std::string ProgramDir();

// The path of a data file in the program directory.
std::string DataFile(const std::string& name);

// UTF-8 text in code page 437 (every test text has a code-page-437 form; an unconvertible text gives "").
std::string Cp437(const std::string& utf8);

// Code-page-437 text in UTF-8; "" for null.
std::string Utf8(const char* cp437);

// The stems of the language indexes 0 .. 5 ("dutch" .. "italian").
extern const char* const kStems[6];

// One form a case expects: the form group (variant name), the form's position in it, its text
// without the label.
struct ExpectedForm {
    const char* group;
    int index;
    const char* text;
};

// The text of a form without a leading "[label] ".
std::string WithoutLabel(const std::string& form);

// The form (label included, UTF-8) at a group and index of the forms that the morpher's books gave env;
// "<none>" when the group has no such form or the slot is empty, "<no group G>" when no group has
// that name.
std::string FormText(const Morpher& morpher, const MEnviron& env, const char* group, int index);
