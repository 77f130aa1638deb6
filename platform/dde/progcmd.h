// The command language of Program Manager's DDE interface: a text of commands, each in square brackets,
// with its arguments in parentheses separated by commas:
//
//   [CreateGroup(Quilvera)][AddItem(/home/anna/qvdemo/quilvera,Quilvera DEMO,/home/anna/qvdemo/quilvera)]
//
// - Blanks, tabs and line breaks may stand between commands, around a command's name and around each
//   argument; they are not part of it. Inside an argument they are kept (a name may span two lines).
// - A command without arguments may leave out the parentheses; an argument may be empty.
// - An argument that holds one of the characters , ( ) [ ] must be in double quotes: "a,b". A quoted
//   argument runs to the next double quote; the language has no way to put a double quote inside an
//   argument.
// Command names compare without regard to ASCII case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ProgmanCommand {
    std::string Name;
    std::vector<std::string> Args;
};

// Parses the whole text into commands; false (commands as far as they were read) at the first thing
// that breaks the rules above.
bool ParseProgmanCommands(std::string_view text, std::vector<ProgmanCommand>& commands);

// Writes text as one argument into out: as it is, or in double quotes when it holds , ( ) [ ] or begins
// or ends with white space. False (out unchanged) when it holds a double quote, which no argument can.
bool QuoteProgmanArgument(std::string_view text, std::string& out);

// Whether two command names are the same (ASCII case ignored).
bool SameProgmanName(std::string_view a, std::string_view b);
