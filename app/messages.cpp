/*
 * Holds the program's numbered texts in one constant table and finds them by number. Language
 * names go through the same lookup, as a run of six consecutive entries.
 */
#include "app/messages.h"

namespace quilvera {

namespace {

struct Entry {
    int number;
    const char* text;
};

// Each entry carries its own number, so gaps are allowed and position does not matter. In entry 33
// the '-' ends the escape \xE9; a hexadecimal digit directly after it would be read as part of the
// escape.
constexpr Entry kMessages[] = {
    {1, "Quilvera morfologie: "},
    {2, "Zoekwoord:"},
    {3, "...."},
    {4, "Morfologie..."},
    {5, "Zoek op"},
    {6, "Eerste"},
    {7, "Laatste"},
    {8, "Nieuw"},
    {9, "Bewaren"},
    {10, "Verwijderen"},
    {11, "Wijzigen"},
    {12, "Annuleren"},
    {15, "Overzicht"},
    {16, "Thesaurus"},
    {17, "Gedetailleerd"},
    {18, "Alternatieven"},
    {19, "Alle vormen in een lijst"},
    {20, "Selekteren inclusief context"},
    {21, "Nederlands"},
    {22, "Engels"},
    {23, "Frans"},
    {24, "Duits"},
    {25, "Spaans"},
    {26, "Italiaans"},
    {27, "Een lege woordkaart wordt niet bewaard!"},
    {28, "Quilvera melding"},
    {29, "Gewenste taal niet aanwezig."},
    {31, "De versie nummers van bron- en doeltaal stemmen niet overeen!"},
    {32, "Geen permissie tot wijzigen"},
    {33, "U heeft nog een opzoek-dialoog open. Selecteer priv\xE9-woordenboek en sluit dialoog af."},
    {35, " niet compatibel!"},
    {37, "Geen permissie de woordkaart te verwijderen"},
    {41, "Kan gebruikerswoordenboek niet openen"},
    {47, "Kan bestand niet openen."},
    {48, "Importeren afgebroken..."},
    {49, "Exporteren afgebroken..."},
    {53, "Quilvera foutmelding"},
    {54, "Woordkaart niet bewaard!"},
    {55, "Wijzigingen zijn niet bewaard!"},
};

} // namespace

const char* MessageTable(int n) {
    // A linear search; if a number occurred twice, the first entry would win.
    for (const Entry& e : kMessages)
        if (e.number == n) return e.text;
    return "";
}

const char* LanguageName(int language) {
    // Without this check, 6 would give entry 27, a message instead of a language. Language 3 gives
    // entry 24, "Duits".
    if (language < 0 || language > 5) return "";
    return MessageTable(MsgLanguageName0 + language);
}

} // namespace quilvera
