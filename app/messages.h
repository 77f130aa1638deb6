// The message table: the program's numbered texts (window captions, button texts, language names and
// message-box texts), in the Windows character set (code page 1252), quoted exactly.
//
// The texts themselves stand in one table, kMessages in app/messages.cpp; the enum below names the
// entries by their numbers.
//
// Numbers not in the table are not used; MessageTable gives "" for them.
#pragma once

namespace quilvera {

// The entries by name (the numbers are the table's).
enum MessageId : int {
    MsgMorphTitle = 1,       // title prefix of the morphology window
    MsgKeyFieldName = 2,     // default name of card field 0 of a new private dictionary
    MsgOtherFieldName = 3,   // default name of card fields 1 to 6
    MsgMorphologyButton = 4, // button 703
    MsgLookUpButton = 5,     // button 704, and the card window's look-up button
    MsgFirstButton = 6,      // card buttons
    MsgLastButton = 7,
    MsgNewButton = 8,
    MsgSaveButton = 9,
    MsgDeleteButton = 10,
    MsgChangeButton = 11,
    MsgCancelButton = 12,
    MsgOverview = 15,          // radio button 501
    MsgThesaurus = 16,         // radio button 502
    MsgDetailed = 17,          // check box 503
    MsgAlternatives = 18,      // morphology window button
    MsgAllFormsInOneList = 19, // morphology window check box 504
    MsgSelectWithContext = 20, // morphology window check box 505
    MsgLanguageName0 = 21,     // display name of language i: MsgLanguageName0 + i
    MsgEmptyCardNotSaved = 27,
    MsgCaption = 28, // caption of most message boxes
    MsgLanguageMissing = 29,
    MsgVersionsDiffer = 31,
    MsgNoPermissionToChange = 32,
    MsgLookUpDialogOpen = 33,
    MsgNotCompatible = 35, // text behind a language name
    MsgNoPermissionToDelete = 37,
    MsgCannotOpenUserDict = 41,
    MsgCannotOpenFile = 47,
    MsgImportAborted = 48,
    MsgExportAborted = 49,
    MsgErrorCaption = 53, // caption of error messages
    MsgCardNotSaved = 54,
    MsgChangesNotSaved = 55,
};

// The text of entry n; "" for a number that is not in the table. The text lives for the whole run.
const char* MessageTable(int n);

// The display name of language index 0 .. 5 (entry 21 + language); "" outside that range.
const char* LanguageName(int language);

} // namespace quilvera
