// qvforms: prints the forms that the morphology programs generate for the words of a word database, for
// reading them through.
//
//   qvforms <program dir> <language>                         every head word with a morphology code
//   qvforms <program dir> <language> <class> <code> <word>   one word with a code given by hand
//
// <language> is nl en fr de es it; <class> is V, N or A. The program directory holds the word databases
// and morphology files (<stem>.wdb, <stem>.mrf). A word is printed once per distinct code, with its
// concept names' part of speech, then one line per form group: "  <group>: <form> | <form> ...", and one
// block per alternative of the code. Output is UTF-8. Exit status 0, or 1 with a message.

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/attributes.h"
#include "engine/conceptlib.h"
#include "engine/reader.h"
#include "engine/strlist.h"
#include "morph/morpher.h"
#include "tools/cp437.h"
#include "tools/lexicon.h"

namespace {

int Usage() {
    std::cerr << "usage: qvforms <program dir> <nl|en|fr|de|es|it> [<V|N|A> <code> <word>]\n";
    return 1;
}

int LanguageIndex(const std::string& code) {
    for (int i = 0; i < kLexiconLanguages; ++i)
        if (code == kLexiconLanguageCodes[i]) return i;
    return -1;
}

// Prints every alternative of the word and code already set in the morpher; false when one fails.
bool PrintForms(Morpher& morpher) {
    const int16_t alternatives = morpher.ParadigmCount();
    bool ok = alternatives > 0;
    for (int a = 0; a < alternatives; ++a) {
        std::unique_ptr<MEnviron> env = morpher.Generate(a);
        if (!env) {
            std::cout << "  alternative " << a << ": no forms\n";
            ok = false;
            continue;
        }
        if (alternatives > 1) std::cout << "  alternative " << a << ":\n";
        for (int row = 0; row < morpher.VariantCount(); ++row) {
            std::cout << "  " << morpher.VariantName(row) << ":";
            for (int f = 0; f < morpher.FormCount(row); ++f) {
                const char* form = env->GetForm(morpher.FormSlot(row, f));
                std::cout << (f == 0 ? " " : " | ") << (form ? Cp437ToUtf8(form) : "<none>");
            }
            std::cout << '\n';
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) return Usage();
    const std::string dir = argv[1];
    const int language = LanguageIndex(argv[2]);
    if (language < 0) return Usage();

    Morpher morpher;
    morpher.SetDirectory(dir.c_str());
    morpher.SetLanguage(static_cast<int16_t>(language));

    if (argc == 6) {
        std::string word;
        if (morpher.SetWordClassLetter(argv[3][0]) == '?' || !Utf8ToCp437(argv[5], word)) return Usage();
        morpher.SetMorphCode(argv[4]);
        morpher.SetWord(word.c_str());
        std::cout << argv[5] << ' ' << argv[4] << '\n';
        return PrintForms(morpher) ? 0 : 1;
    }

    const std::string path = dir + "/" + ConceptLib::LanguageStem(language) + ".wdb";
    Reader reader(path.c_str());
    if (reader.GetStream() == nullptr) {
        std::cerr << "qvforms: cannot open " << path << '\n';
        return 1;
    }
    // (word, code) -> part of speech, so that every word is printed once per code, sorted by word.
    std::map<std::pair<std::string, std::string>, int16_t> words;
    for (int16_t number = 1; number < 32767 && reader.ReadConceptRecord(number) != nullptr; ++number) {
        Attributes header;
        StrList tokens;
        if (reader.ReadConceptHeader(number, header, tokens) != 0) continue;
        std::unique_ptr<ConceptPart> part(reader.BuildConceptPart(number));
        for (ConceptMember* m = part ? part->GetFirst() : nullptr; m != nullptr; m = m->GetNext())
            if (const char* code = m->GetMorphology())
                words.emplace(std::make_pair(Cp437ToUtf8(m->GetWord()), std::string(code)),
                              header.NumberOf('h'));
    }

    bool ok = true;
    for (const auto& [key, partOfSpeech] : words) {
        std::string word;
        Utf8ToCp437(key.first, word);
        morpher.SetWordClass(partOfSpeech);
        morpher.SetMorphCode(key.second.c_str());
        morpher.SetWord(word.c_str());
        std::cout << key.first << ' ' << key.second << '\n';
        if (!PrintForms(morpher)) ok = false;
    }
    return ok ? 0 : 1;
}
