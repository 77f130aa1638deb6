#!/usr/bin/env python3
"""Checks the lexicon source files (data/lexicon/*.lex) and reports counts per language.

A test of the source (LexiconSource.PassesItsChecks in make test), not part of the build: mkwdb
parses the files itself. This script checks what the parser does not know about: the attribute letters
and numbers, parts of speech and subject fields that data/lexicon/README.md lists, the paradigm tables
of the morphology codes, that every concept has words in all six languages, and that the sense codes
give every word a translation of class 'a' or 'b' in every other language (the classification the
result lists make).

    check_lexicon.py [--tables] [--quiet] [files...]

Without files it checks every *.lex file next to it, in file-name order. --tables prints the paradigm
tables as Markdown (for README.md) and exits. Exit status 0 when no error was found.
"""

import re
import sys
from collections import Counter, defaultdict
from pathlib import Path

LANGS = ["nl", "en", "fr", "de", "es", "it"]

# Part of speech: the first header number of a concept ('h' item).
POS = {
    1: "lidwoord",
    2: "voornaamwoord",
    3: "telwoord",
    4: "werkwoord",
    5: "voorzetsel",
    6: "voegwoord",
    7: "zelfstandig naamwoord",
    8: "tussenwerpsel",
    9: "bijvoeglijk naamwoord",
    10: "bijwoord",
}
NOUN, VERB, ADJ = 7, 4, 9
MORPH_CLASS = {VERB: "V", NOUN: "N", ADJ: "A"}

# Subject fields: further header numbers ('f' items).
FIELDS = {
    1: "lichaam",
    2: "geneeskunde",
    3: "eten en drinken",
    4: "kleding",
    5: "huis en huishouden",
    6: "dierkunde",
    7: "plantkunde",
    8: "weer",
    9: "aardrijkskunde",
    10: "verkeer",
    11: "geldwezen",
    12: "onderwijs",
    13: "werk",
    14: "tijdrekening",
    15: "sport en spel",
    16: "muziek",
    17: "communicatie",
    18: "techniek",
    19: "recht",
    20: "godsdienst",
    21: "kunst",
    22: "wiskunde",
    23: "informatica",
    24: "politiek",
    25: "familie",
    26: "meubels",
    27: "gereedschap",
    28: "kleur",
    29: "maat en gewicht",
    30: "gevoel",
}

# Word attributes: letter -> {number: Dutch description}.
WORD_ATTRS = {
    "g": {
        1: "mannelijk",
        2: "vrouwelijk",
        3: "onzijdig",
        4: "de-woord",
        5: "de- of het-woord",
        6: "mannelijk of vrouwelijk",
    },
    "n": {1: "meervoud", 2: "ontelbaar"},
    "l": {1: "spreektaal", 2: "formeel", 4: "verouderd", 5: "literair"},
    "k": {
        1: "Belgisch-Nederlands",
        2: "Brits-Engels",
        3: "Amerikaans-Engels",
        4: "Oostenrijks-Duits",
        6: "Latijns-Amerikaans",
        7: "Spaans van Spanje",
        8: "Belgisch en Zwitsers Frans",
        9: "Noord-Duits",
        10: "Zuid-Duits",
    },
    "e": {1: "wederkerend"},
    "p": {2: "voltooid met zijn", 3: "voltooid met hebben of zijn"},
}
# Which letters a word of a part of speech may carry (l and k go everywhere).
ATTRS_FOR_POS = {
    VERB: set("eplk"),
    NOUN: set("gnlk"),
    1: set("gnlk"),
    2: set("gnlk"),
    3: set("gnlk"),
}
GENDER_LANGS = {"nl", "fr", "de", "es", "it"}
AUX_LANGS = {"nl", "de", "fr", "it"}

# ---------------------------------------------------------------------------------------------
# Paradigm tables. Each entry: number -> (what it inflects, examples, ending regex or None).
# An ending regex is matched against the inflected word (after a split or word selection); for a
# word-specific paradigm the "ending" is the word itself (derived verbs end in it).
# V500 + n (Dutch, German): paradigm n, past participle without ge- (unstressed prefix, -ieren).
# ---------------------------------------------------------------------------------------------

P = {lang: {"N": {}, "V": {}, "A": {}, "C": {}} for lang in LANGS}
WORD_SPECIFIC = {lang: {} for lang in LANGS}  # (class, number) -> base word


def para(lang, cls, num, desc, examples, ending=None):
    P[lang][cls][num] = (desc, examples, ending)


def word_para(lang, cls, num, word, desc=""):
    P[lang][cls][num] = (desc or "word-specific", word, None)
    WORD_SPECIFIC[lang][(cls, num)] = word


# Dutch ------------------------------------------------------------------------------------------
para("nl", "N", 0, "no plural in use (mass nouns)", "melk, geld, vlees")
para("nl", "N", 1, "plural -en (after -e only -n)", "boek, hand, dag, ziekte")
para("nl", "N", 2, "plural -en, final consonant doubled", "bus, kop, bed, man", r"[^aeiouy]$")
para("nl", "N", 3, "plural -en, double vowel written single", "boom, jaar, uur, straat",
     r"(aa|ee|oo|uu)[^aeiou]+$")
para("nl", "N", 4, "plural -en, f becomes v (double vowel written single)", "brief, duif, neef", r"f$")
para("nl", "N", 5, "plural -en, s becomes z (double vowel written single)", "huis, reis, roos, glas", r"s$")
para("nl", "N", 6, "plural -s", "tafel, vader, jongen, meisje")
para("nl", "N", 7, "plural -'s (after a vowel, and on abbreviations)", "auto, foto, menu, baby, tv",
     r"([aiouy]|^[^aeiou]+)$")
para("nl", "N", 8, "plural -eren", "kind, ei, lied, blad")
para("nl", "N", 9, "plural -ën", "knie, zee, idee", r"(ie|ee)$")
para("nl", "N", 10, "-heid, plural -heden", "waarheid, gelegenheid", r"heid$")
para("nl", "N", 11, "plural -es", "sandwich", r"(ch|sh)$")
para("nl", "N", 12, "plural only: no singular", "hersenen, kleren, mensen")
word_para("nl", "N", 50, "stad", "plural steden")
word_para("nl", "N", 51, "schip", "plural schepen")
word_para("nl", "N", 52, "lid", "plural leden")
word_para("nl", "N", 53, "koe", "plural koeien")
para("nl", "N", 54, "-um: plural -a and -ums", "museum, centrum", r"um$")
word_para("nl", "N", 55, "kalf", "plural kalveren")
word_para("nl", "N", 56, "lam", "plural lammeren")
word_para("nl", "N", 57, "been", "plural beenderen (bone)")
word_para("nl", "N", 58, "gebed", "plural gebeden")
word_para("nl", "N", 59, "hoofdstad", "plural hoofdsteden")
word_para("nl", "N", 60, "schoonheid", "plural schoonheden")

para("nl", "V", 1, "weak: -de/-te by the stem's last consonant, ge- participle", "werken, maken, leven, reizen",
     r"en$")
para("nl", "V", 2, "weak, unstressed last syllable (no vowel doubling)", "wandelen, luisteren, openen",
     r"(el|er|en|em)en$")
para("nl", "V", 11, "strong ij - ee - ee", "blijven, schrijven, kijken, rijden", r"ij[^aeiou]+en$")
para("nl", "V", 12, "strong ie - oo - o", "bieden, kiezen, vliegen, schieten", r"ie[^aeiou]+en$")
para("nl", "V", 13, "strong ui - oo - o", "sluiten, buigen, ruiken, kruipen", r"ui[^aeiou]+en$")
para("nl", "V", 14, "strong i - o - o (before a nasal)", "drinken, vinden, zingen, winnen",
     r"i(n|m)[^aeiou]*en$")
para("nl", "V", 15, "strong e - o - o", "trekken, vechten, zwemmen, wegen", r"e[^aeiou]+en$")
para("nl", "V", 16, "strong e - ie - o", "helpen, sterven, werpen", r"e[^aeiou]+en$")
para("nl", "V", 17, "strong e - a/aa - o", "nemen, breken, spreken, stelen", r"e[^aeiou]+en$")
para("nl", "V", 18, "strong e - a/aa - e", "geven, lezen, meten, treden", r"e[^aeiou]+en$")
para("nl", "V", 19, "strong a - oe - a", "dragen, varen, graven", r"a[^aeiou]+en$")
para("nl", "V", 20, "strong - ie - (participle vowel of the infinitive)", "vallen, houden, lopen, slapen",
     r"en$")
para("nl", "V", 21, "strong a - i - a", "hangen, vangen", r"angen$")
para("nl", "V", 22, "weak past, participle ge + infinitive", "braden, malen, zouten", r"en$")
for n, w in [(100, "zijn"), (101, "hebben"), (102, "gaan"), (103, "staan"), (104, "slaan"), (105, "doen"),
             (106, "zien"), (107, "komen"), (108, "kunnen"), (109, "mogen"), (110, "moeten"), (111, "willen"),
             (113, "weten"), (114, "zeggen"), (115, "vragen"), (116, "kopen"),
             (117, "denken"), (118, "brengen"), (119, "zoeken"), (120, "eten"), (121, "zitten"),
             (122, "liggen"), (123, "worden"), (124, "lachen"), (125, "bakken"), (126, "vriezen"),
             (127, "verliezen"), (128, "bidden"), (129, "wassen"), (130, "heten"), (131, "jagen"),
             (132, "scheppen"), (134, "durven"), (135, "zweren")]:
    word_para("nl", "V", n, w)

para("nl", "A", 1, "declension +e", "klein, groen, lastig, goed")
para("nl", "A", 2, "declension +e, final consonant doubled", "dik, wit, snel, fris", r"[^aeiouy]$")
para("nl", "A", 3, "declension +e, double vowel written single", "groot, rood, laag, zwaar",
     r"(aa|ee|oo|uu)[^aeiou]+$")
para("nl", "A", 4, "declension +e, f becomes v", "lief, doof, braaf, half", r"f$")
para("nl", "A", 5, "declension +e, s becomes z", "vies, boos, grijs, wijs", r"s$")
para("nl", "A", 6, "not declined", "open, houten, roze, prima")
para("nl", "C", 1, "comparison -er, -st", "groot, klein, mooi")
para("nl", "C", 2, "comparison -der, -st (after r)", "duur, zwaar, ver, lekker", r"r$")
para("nl", "C", 3, "comparison -er, -t (after s)", "vies, fris, boos, wijs", r"s$")
para("nl", "C", 4, "not compared", "dood, houten, zwanger")
word_para("nl", "C", 10, "goed", "beter, best")

# English ----------------------------------------------------------------------------------------
para("en", "N", 0, "no plural in use (mass nouns)", "milk, information, advice")
para("en", "N", 1, "plural -s", "book, house, day")
para("en", "N", 2, "plural -es", "box, church, bus, potato", r"(s|x|z|ch|sh|o)$")
para("en", "N", 3, "plural -ies (consonant + y)", "city, baby, family", r"[^aeiou]y$")
para("en", "N", 4, "plural -ves (f, fe)", "knife, leaf, wife, half", r"(f|fe)$")
para("en", "N", 5, "plural unchanged", "sheep, fish, deer")
para("en", "N", 6, "plural only: no singular", "scissors, clothes, people")
para("en", "N", 50, "-man, plural -men", "man, woman, policeman", r"man$")
word_para("en", "N", 51, "child", "plural children")
para("en", "N", 52, "oo becomes ee in the plural", "foot, tooth, goose", r"oo[^aeiou]+$")
para("en", "N", 53, "-ouse becomes -ice", "mouse, louse", r"ouse$")
word_para("en", "N", 54, "person", "plural people")
word_para("en", "N", 56, "ox", "plural oxen")
para("en", "N", 55, "-is becomes -es", "crisis, analysis", r"is$")

para("en", "V", 1, "regular -ed (final e dropped, y after a consonant becomes ie)", "work, love, cry")
para("en", "V", 2, "regular -ed, final consonant doubled", "stop, plan, travel, prefer", r"[^aeiouwy]$")
para("en", "V", 10, "irregular, all forms alike", "put, cut, hit, let")
for n, w in [(100, "be"), (101, "have"), (102, "do"), (103, "go"), (104, "say"), (105, "get"), (106, "make"),
             (107, "know"), (108, "think"), (109, "take"), (110, "see"), (111, "come"), (112, "give"),
             (113, "find"), (114, "tell"), (115, "feel"), (116, "leave"), (117, "mean"), (118, "keep"),
             (119, "begin"), (120, "run"), (121, "bring"), (122, "write"), (123, "sit"), (124, "stand"),
             (125, "lose"), (126, "pay"), (127, "meet"), (128, "speak"), (129, "read"), (130, "spend"),
             (131, "grow"), (132, "win"), (133, "buy"), (134, "send"), (135, "build"), (136, "fall"),
             (137, "sell"), (138, "drive"), (139, "break"), (140, "eat"), (141, "drink"), (142, "sleep"),
             (143, "swim"), (144, "sing"), (145, "fly"), (146, "wear"), (147, "choose"), (148, "hold"),
             (149, "hear"), (150, "teach"), (151, "catch"), (152, "fight"), (153, "throw"), (154, "draw"),
             (155, "lie"), (156, "lay"), (157, "ride"), (158, "rise"), (159, "shine"), (160, "shoot"),
             (161, "hang"), (162, "hide"), (163, "bite"), (164, "blow"), (165, "dig"), (166, "feed"),
             (167, "freeze"), (168, "lead"), (169, "lend"), (170, "light"), (171, "shake"), (172, "sink"),
             (173, "steal"), (174, "stick"), (176, "swing"), (177, "tear"), (178, "wake"), (179, "bend"),
             (180, "burn"), (181, "dream"), (182, "learn"), (183, "smell"), (184, "spell"), (185, "beat"),
             (187, "forbid"), (188, "ring"), (189, "seek"), (190, "sweep"), (191, "swear"), (192, "can"),
             (193, "may"), (194, "must"), (197, "show"), (198, "forget"), (199, "understand"),
             (200, "become"), (201, "forgive"), (203, "sew"), (204, "prove"), (205, "bet"), (206, "should"),
             (207, "flee")]:
    word_para("en", "V", n, w)

para("en", "A", 1, "comparison -er, -est (e dropped, y becomes i)", "tall, old, large, happy")
para("en", "A", 2, "comparison -er, -est, final consonant doubled", "big, hot, thin, wet", r"[^aeiouwy]$")
para("en", "A", 3, "comparison with more, most", "beautiful, expensive, difficult")
para("en", "A", 4, "not compared", "dead, wooden, main")
word_para("en", "A", 10, "good", "better, best")
word_para("en", "A", 11, "bad", "worse, worst")
word_para("en", "A", 12, "far", "farther/further, farthest/furthest")

# French -----------------------------------------------------------------------------------------
para("fr", "N", 0, "no plural in use (mass nouns)", "lait, sang, santé")
para("fr", "N", 1, "plural -s", "livre, maison, table")
para("fr", "N", 2, "plural unchanged", "bras, prix, nez, après-midi")
para("fr", "N", 3, "-al becomes -aux", "cheval, journal, animal", r"al$")
para("fr", "N", 4, "plural -x", "bateau, jeu, cheveu, genou", r"(au|eu|ou)$")
para("fr", "N", 5, "-ail becomes -aux", "travail", r"ail$")
para("fr", "N", 6, "plural only: no singular", "lunettes, vacances, gens")
word_para("fr", "N", 50, "oeil", "plural yeux")
word_para("fr", "N", 51, "monsieur", "plural messieurs")
word_para("fr", "N", 52, "madame", "plural mesdames")
para("fr", "N", 53, "every part of the compound inflected", "grand-mère, petit ami, être humain", r"[- ]")
word_para("fr", "N", 54, "ciel", "plural cieux")

para("fr", "V", 1, "-er (parler)", "parler, aimer, donner", r"er$")
para("fr", "V", 2, "-cer: c becomes ç before a, o", "commencer, lancer", r"cer$")
para("fr", "V", 3, "-ger: e kept before a, o", "manger, nager, voyager", r"ger$")
para("fr", "V", 4, "e becomes è before a mute syllable", "acheter, lever, mener", r"e[^aeiouy]+er$")
para("fr", "V", 5, "é becomes è before a mute syllable", "préférer, espérer, répéter", r"é[^aeiouy]+er$")
para("fr", "V", 6, "-eler, -eter: consonant doubled", "appeler, jeter", r"e(l|t)er$")
para("fr", "V", 7, "-yer: y becomes i before a mute e", "payer, essayer, nettoyer", r"yer$")
para("fr", "V", 10, "-ir with -iss- (finir)", "finir, choisir, réussir", r"ir$")
para("fr", "V", 20, "-dre (vendre)", "vendre, attendre, répondre, perdre", r"dre$")
para("fr", "V", 21, "-ir, stem consonant dropped in the singular (partir)", "partir, sortir, dormir, sentir",
     r"(tir|mir|vir)$")
para("fr", "V", 22, "-vrir, -frir (ouvrir)", "ouvrir, offrir, couvrir, souffrir", r"(vrir|frir)$")
para("fr", "V", 23, "-enir (venir, tenir)", "venir, tenir, devenir, obtenir", r"enir$")
para("fr", "V", 24, "-indre (peindre)", "peindre, craindre, éteindre", r"indre$")
para("fr", "V", 25, "-uire (conduire)", "conduire, construire, traduire", r"uire$")
para("fr", "V", 26, "-ttre (mettre, battre)", "mettre, promettre, battre", r"ttre$")
para("fr", "V", 27, "-prendre (prendre)", "prendre, apprendre, comprendre", r"prendre$")
para("fr", "V", 28, "-aître (connaître)", "connaître, paraître, disparaître", r"aître$")
para("fr", "V", 29, "-cevoir (recevoir)", "recevoir, apercevoir, décevoir", r"cevoir$")
for n, w in [(100, "être"), (101, "avoir"), (102, "aller"), (103, "faire"), (104, "dire"), (105, "pouvoir"),
             (106, "vouloir"), (107, "savoir"), (108, "devoir"), (109, "voir"), (110, "boire"), (111, "lire"),
             (112, "écrire"), (113, "croire"), (114, "vivre"), (115, "suivre"), (116, "courir"),
             (117, "mourir"), (118, "naître"), (119, "rire"), (120, "plaire"), (121, "pleuvoir"),
             (123, "valoir"), (124, "asseoir"), (125, "envoyer"), (126, "cueillir"),
             (127, "fuir"), (128, "vaincre"), (129, "coudre"), (130, "résoudre"),
             (132, "haïr"), (134, "taire"), (135, "bouillir"), (136, "prévoir"),
             (137, "interdire")]:
    word_para("fr", "V", n, w)

para("fr", "A", 1, "+e, +s", "grand, petit, joli, vrai")
para("fr", "A", 2, "-e: feminine unchanged, +s", "jeune, rouge, facile", r"e$")
para("fr", "A", 3, "-s: +e, masculine plural unchanged", "gris, mauvais, français", r"s$")
para("fr", "A", 4, "-x becomes -se, masculine plural unchanged", "heureux, dangereux, jaloux", r"x$")
para("fr", "A", 5, "-f becomes -ve", "actif, neuf, vif, sportif", r"f$")
para("fr", "A", 6, "final consonant doubled before -e", "bon, gros, gentil, ancien, cruel", r"(n|s|l|t)$")
para("fr", "A", 7, "-er becomes -ère", "cher, léger, premier, dernier", r"er$")
para("fr", "A", 8, "-al: -ale, masculine plural -aux", "national, normal, principal", r"al$")
para("fr", "A", 9, "-eur becomes -euse", "travailleur, menteur", r"eur$")
para("fr", "A", 10, "not inflected", "marron, orange, chic, super")
para("fr", "A", 11, "-c becomes -che", "blanc, franc", r"c$")
para("fr", "A", 12, "-et becomes -ète", "complet, inquiet, secret", r"et$")
para("fr", "A", 13, "-eau: -el before a vowel, -elle, -eaux", "beau, nouveau", r"eau$")
for n, w in [(50, "vieux"), (51, "fou"), (52, "long"), (53, "doux"), (54, "faux"), (56, "frais"), (57, "sec"), (58, "bref"), (59, "grec"), (60, "public"), (62, "mou")]:
    word_para("fr", "A", n, w)
para("fr", "C", 1, "comparison with plus, le plus", "grand, joli, facile")
word_para("fr", "C", 10, "bon", "meilleur, le meilleur")
word_para("fr", "C", 11, "mauvais", "pire / plus mauvais")
word_para("fr", "C", 12, "bon marché", "meilleur marché, le meilleur marché")

# German -----------------------------------------------------------------------------------------
para("de", "N", 0, "no plural in use (mass nouns)", "Milch, Geld, Obst")
para("de", "N", 1, "plural -e", "Tag, Hund, Tisch, Jahr")
para("de", "N", 2, "plural umlaut + -e", "Hand, Baum, Stuhl, Zug", r"[AOUaou][^äöü]*$")
para("de", "N", 3, "plural -er, umlaut where possible", "Haus, Buch, Mann, Kind")
para("de", "N", 4, "plural -n", "Blume, Katze, Schwester, Kartoffel", r"(e|el|er)$")
para("de", "N", 5, "plural -en", "Frau, Tür, Zeitung, Uhr")
para("de", "N", 6, "-in, plural -innen", "Lehrerin, Freundin", r"in$")
para("de", "N", 7, "plural -s", "Auto, Kino, Hotel, Baby")
para("de", "N", 8, "plural unchanged", "Lehrer, Zimmer, Fenster, Mädchen")
para("de", "N", 9, "plural umlaut only", "Vater, Mutter, Apfel, Garten", r"[AOUaou][^äöü]*$")
para("de", "N", 10, "weak masculine: -n in every form but the nominative singular", "Junge, Kollege, Nachbar")
para("de", "N", 11, "weak masculine: -en in every form but the nominative singular", "Mensch, Student, Bär")
word_para("de", "N", 12, "Herr", "Herrn, plural Herren")
para("de", "N", 13, "-e, genitive -ens, plural -en (Name)", "Name, Gedanke, Buchstabe", r"e$")
para("de", "N", 14, "plural -se, s doubled", "Bus, Ergebnis, Zeugnis", r"s$")
para("de", "N", 15, "-a, -um, -us become -en", "Museum, Thema, Firma, Datum", r"(a|um|us)$")
para("de", "N", 16, "declined like an adjective", "Erwachsene, Deutsche, Bekannte", r"e$")
word_para("de", "N", 17, "Herz", "Herzens, Herzen")
para("de", "N", 18, "-mann, plural -leute", "Kaufmann, Fachmann", r"mann$")
para("de", "N", 19, "plural only: no singular, the plural declined", "Eltern, Leute, Ferien")

para("de", "V", 1, "weak (-te, ge-...-t)", "machen, spielen, arbeiten, wandern", r"n$")
para("de", "V", 11, "strong ei - ie - ie", "bleiben, schreiben, steigen", r"ei[^aeiou]*en$")
para("de", "V", 12, "strong ei - i - i", "greifen, beißen, schneiden, reiten", r"ei[^aeiou]+en$")
para("de", "V", 13, "strong - o - o", "fliegen, bieten, schließen, heben", r"en$")
para("de", "V", 14, "strong i - a - u", "finden, singen, trinken", r"i[^aeiou]+en$")
para("de", "V", 15, "strong i - a - o", "beginnen, schwimmen, gewinnen", r"i(nn|mm)en$")
para("de", "V", 16, "strong e - a - o, present e becomes i(e)", "helfen, sprechen, sterben, werfen",
     r"e[^aeiou]*en$")
para("de", "V", 17, "strong e - a - e, present e becomes i(e)", "geben, lesen, sehen, vergessen",
     r"e[^aeiou]*en$")
para("de", "V", 18, "strong a - u - a, present umlaut", "fahren, tragen, schlagen, waschen",
     r"a[^aeiou]+en$")
para("de", "V", 19, "strong - ie - (infinitive vowel), present umlaut", "schlafen, fallen, laufen, rufen", r"en$")
para("de", "V", 20, "strong a - i - a, present umlaut", "fangen, hängen", r"(a|ä)ngen$")
for n, w in [(100, "sein"), (101, "haben"), (102, "werden"), (103, "gehen"), (104, "stehen"), (105, "tun"),
             (106, "kommen"), (107, "sitzen"), (108, "liegen"), (109, "nehmen"), (110, "essen"), (111, "ziehen"),
             (112, "wissen"), (113, "können"), (114, "müssen"), (115, "dürfen"), (116, "sollen"),
             (117, "wollen"), (118, "mögen"), (119, "bringen"), (120, "denken"), (121, "kennen"),
             (122, "nennen"), (123, "rennen"), (124, "brennen"), (125, "senden"), (126, "wenden"),
             (127, "bitten"), (128, "schaffen"), (129, "schmelzen"), (130, "backen"), (131, "lügen")]:
    word_para("de", "V", n, w)

para("de", "A", 1, "regular declension", "klein, schön, alt")
para("de", "A", 2, "-el, -er: e dropped in the declined forms", "dunkel, teuer, sauer", r"(el|er)$")
para("de", "A", 3, "not declined", "rosa, lila, prima, super")
word_para("de", "A", 50, "hoch", "hohe")
para("de", "C", 1, "comparison -er, -st", "klein, schön, schnell")
para("de", "C", 2, "comparison -er, -est", "heiß, laut, leicht, neu")
para("de", "C", 3, "comparison umlaut + -er, -st", "lang, jung, groß, warm", r"[aou][^aeiou]*$")
para("de", "C", 4, "comparison umlaut + -er, -est", "alt, kalt, kurz, hart", r"[aou][^aeiou]*$")
para("de", "C", 5, "not compared", "tot, schwanger")
para("de", "C", 6, "comparison -er with e dropped, -st", "dunkel, teuer, sauer", r"(el|er)$")
word_para("de", "C", 10, "gut", "besser, best")
word_para("de", "C", 12, "hoch", "höher, höchst")
word_para("de", "C", 13, "nah", "näher, nächst")

# Spanish ----------------------------------------------------------------------------------------
para("es", "N", 0, "no plural in use (mass nouns)", "leche, salud, sed")
para("es", "N", 1, "plural -s", "casa, libro, café, menú", r"[aeiouáéíóú]$")
para("es", "N", 2, "plural -es", "papel, ciudad, flor, rey", r"[^aeiouáéíóúz]$")
para("es", "N", 3, "-z becomes -ces", "lápiz, vez, luz, voz", r"z$")
para("es", "N", 4, "plural -es, written accent dropped", "canción, avión, inglés, autobús",
     r"[áéíóú][ns]$")
para("es", "N", 5, "plural -es, written accent added", "joven, examen, imagen", r"en$")
para("es", "N", 6, "plural unchanged", "lunes, crisis, paraguas", r"s$")
para("es", "N", 7, "every word of the compound inflected", "ser humano, día festivo", r" ")
para("es", "N", 8, "plural only: no singular", "gafas, tijeras, vacaciones")
word_para("es", "N", 50, "carácter", "plural caracteres")
word_para("es", "N", 51, "jersey", "plural jerséis")

para("es", "V", 1, "-ar regular", "hablar, trabajar, estudiar", r"ar$")
para("es", "V", 2, "-er regular", "comer, beber, aprender", r"er$")
para("es", "V", 3, "-ir regular", "vivir, subir, recibir", r"ir$")
para("es", "V", 4, "-ar, e becomes ie", "pensar, cerrar, despertar", r"e[^aeiou]+ar$")
para("es", "V", 5, "-er, e becomes ie", "entender, perder, encender", r"e[^aeiou]+er$")
para("es", "V", 6, "-ir, e becomes ie / i", "sentir, preferir, mentir", r"e[^aeiou]+ir$")
para("es", "V", 7, "-ar, o becomes ue", "contar, encontrar, recordar", r"o[^aeiou]+ar$")
para("es", "V", 8, "-er, o becomes ue", "mover, llover, doler", r"o[^aeiou]+er$")
para("es", "V", 9, "-ir, o becomes ue / u", "dormir", r"o[^aeiou]+ir$")
para("es", "V", 10, "-ir, e becomes i", "pedir, servir, repetir, vestir", r"e[^aeiou]+ir$")
para("es", "V", 11, "-cer, -cir: -zco in the first person", "conocer, parecer, ofrecer", r"[aeiou]c(er|ir)$")
para("es", "V", 12, "-uir: y inserted (no written accent on the monosyllables hui, huis)",
     "construir, incluir, huir", r"uir$")
para("es", "V", 13, "-car: c becomes qu before e", "buscar, tocar, explicar", r"car$")
para("es", "V", 14, "-gar: g becomes gu before e", "llegar, pagar, jugar", r"gar$")
para("es", "V", 15, "-zar: z becomes c before e", "cruzar, organizar", r"zar$")
para("es", "V", 16, "-ger, -gir: g becomes j before a, o", "coger, escoger, dirigir", r"g(er|ir)$")
para("es", "V", 17, "-ar, e becomes ie, z becomes c before e", "empezar, comenzar", r"e[^aeiou]*zar$")
para("es", "V", 18, "-ar, o becomes ue, z becomes c before e", "almorzar", r"orzar$")
para("es", "V", 19, "-ar, o becomes ue, g becomes gu before e", "colgar, rogar", r"o[^aeiou]*gar$")
para("es", "V", 20, "-iar with stressed í (no written accent on the monosyllables guie, guio)",
     "enviar, esquiar, guiar", r"iar$")
para("es", "V", 21, "-uar with stressed ú", "continuar, actuar", r"uar$")
para("es", "V", 22, "-eer: y in the third persons of the past", "leer, creer, poseer", r"eer$")
para("es", "V", 23, "-cer, -cir after a consonant: c becomes z before o", "vencer, convencer, esparcir",
     r"[^aeiou]c(er|ir)$")
para("es", "V", 24, "-ir with a stressed í or ú in the stem", "prohibir, reunir", r"[iu][^aeiou]*ir$")
for n, w in [(100, "ser"), (101, "estar"), (102, "haber"), (103, "tener"), (104, "ir"), (105, "hacer"),
             (106, "decir"), (107, "poder"), (108, "poner"), (109, "querer"), (110, "saber"), (111, "venir"),
             (112, "dar"), (113, "ver"), (114, "salir"), (115, "traer"), (116, "caer"), (117, "oír"),
             (118, "conducir"), (119, "traducir"), (120, "producir"), (121, "andar"),
             (123, "valer"), (124, "jugar"), (125, "reír"), (126, "oler"), (127, "seguir"), (128, "elegir"),
             (129, "volver"), (130, "morir"), (131, "abrir"), (132, "cubrir"), (133, "escribir"),
             (134, "describir"), (135, "romper"), (136, "freír"), (137, "resolver"), (138, "llover"),
             (139, "nevar")]:
    word_para("es", "V", n, w)

para("es", "A", 1, "-o, -a, -os, -as", "alto, pequeño, rojo", r"o$")
para("es", "A", 2, "vowel: one form for both genders, +s", "grande, verde, triste, optimista",
     r"[aeií]$")
para("es", "A", 3, "consonant: one form for both genders, +es", "azul, fácil, gris, útil", r"[^aeiouz]$")
para("es", "A", 4, "-z: plural -ces", "feliz, capaz, veloz", r"z$")
para("es", "A", 5, "consonant: feminine -a, plural -es (accent dropped)", "español, trabajador, inglés, alemán",
     r"[^aeiou]$")
para("es", "A", 6, "not inflected", "rosa, naranja, gratis")
para("es", "A", 7, "-en: plural -es, written accent added", "joven", r"en$")
para("es", "A", 8, "consonant: one form for both genders, plural -es (accent dropped)", "marrón, cortés, común",
     r"[áéíóú][ns]$")
word_para("es", "A", 50, "bueno", "buen before a masculine noun")
word_para("es", "A", 51, "malo", "mal before a masculine noun")
word_para("es", "A", 52, "grande", "gran before a noun")
para("es", "C", 1, "comparison with más, el más", "alto, caro, fácil")
word_para("es", "C", 10, "bueno", "mejor")
word_para("es", "C", 11, "malo", "peor")
word_para("es", "C", 12, "grande", "mayor / más grande")
word_para("es", "C", 13, "pequeño", "menor / más pequeño")

# Italian ----------------------------------------------------------------------------------------
para("it", "N", 0, "no plural in use (mass nouns)", "latte, sangue, fame")
para("it", "N", 1, "-o becomes -i", "libro, ragazzo, mano", r"o$")
para("it", "N", 2, "-a becomes -e", "casa, ragazza, farmacia", r"a$")
para("it", "N", 3, "-e becomes -i", "cane, padre, chiave", r"e$")
para("it", "N", 4, "plural unchanged", "città, caffè, auto, film")
para("it", "N", 5, "-co, -go become -chi, -ghi", "gioco, lago, albergo", r"(co|go)$")
para("it", "N", 6, "-co, -go become -ci, -gi", "amico, medico, psicologo", r"(co|go)$")
para("it", "N", 7, "-ca, -ga become -che, -ghe", "amica, banca, riga", r"(ca|ga)$")
para("it", "N", 8, "-cia, -gia become -ce, -ge", "arancia, spiaggia, doccia", r"(cia|gia)$")
para("it", "N", 9, "-cia, -gia become -cie, -gie", "camicia, ciliegia, valigia", r"(cia|gia)$")
para("it", "N", 10, "-io becomes -i", "figlio, occhio, negozio", r"io$")
para("it", "N", 11, "-ìo becomes -ii", "zio", r"io$")
para("it", "N", 12, "masculine -a becomes -i", "problema, programma, poeta", r"a$")
para("it", "N", 13, "-a: masculine plural -i, feminine plural -e", "artista, turista, collega", r"a$")
para("it", "N", 14, "masculine -o, feminine plural -a", "uovo, braccio, dito, paio", r"o$")
word_para("it", "N", 50, "uomo", "plural uomini")
word_para("it", "N", 51, "dio", "plural dei")
word_para("it", "N", 52, "moglie", "plural mogli")
para("it", "N", 53, "feminine -a becomes -i", "ala, arma", r"a$")
word_para("it", "N", 54, "bue", "plural buoi")
para("it", "N", 15, "every word of the compound inflected", "essere umano", r" ")
para("it", "N", 16, "plural only: no singular", "occhiali, forbici, pantaloni")

para("it", "V", 1, "-are", "parlare, lavorare, guardare", r"are$")
para("it", "V", 2, "-care, -gare: h before e, i", "cercare, pagare, giocare", r"(c|g)are$")
para("it", "V", 3, "-ciare, -giare: i dropped before e, i", "cominciare, mangiare", r"(c|g)iare$")
para("it", "V", 4, "-iare, unstressed i", "studiare, cambiare, sbagliare", r"iare$")
para("it", "V", 5, "-iare, stressed i", "inviare, sciare", r"iare$")
para("it", "V", 10, "-ere", "credere, vendere, ricevere", r"ere$")
para("it", "V", 20, "-ire (c kept soft before o: cucio)", "dormire, partire, sentire, cucire", r"ire$")
para("it", "V", 21, "-ire with -isc-", "finire, capire, preferire", r"ire$")
para("it", "V", 22, "-durre", "tradurre, produrre, condurre", r"durre$")
para("it", "V", 23, "-frire", "offrire, soffrire", r"frire$")
para("it", "V", 24, "-cidere", "decidere, uccidere", r"cidere$")
para("it", "V", 25, "-sistere (participle -ito)", "esistere, insistere, resistere", r"sistere$")
para("it", "V", 26, "-endere: -esi, -eso", "appendere, difendere, offendere", r"endere$")
for n, w in [(100, "essere"), (101, "avere"), (102, "andare"), (103, "fare"), (104, "dare"), (105, "stare"),
             (106, "dire"), (107, "venire"), (108, "uscire"), (109, "potere"), (110, "volere"),
             (111, "dovere"), (112, "sapere"), (113, "bere"), (114, "tenere"), (115, "rimanere"),
             (116, "salire"), (117, "sedere"), (118, "scegliere"), (119, "porre"), (121, "morire"),
             (122, "piacere"), (123, "nascere"), (124, "leggere"), (125, "scrivere"), (126, "prendere"),
             (127, "mettere"), (128, "vedere"), (129, "chiudere"), (130, "ridere"), (131, "rispondere"),
             (132, "correre"), (133, "vivere"), (134, "perdere"), (136, "chiedere"), (137, "conoscere"),
             (138, "piangere"), (139, "accendere"), (140, "spegnere"), (141, "cadere"), (142, "aprire"),
             (145, "coprire"), (146, "cuocere"), (147, "muovere"), (148, "nascondere"), (149, "vincere"),
             (150, "spendere"), (151, "rompere"), (152, "discutere"), (153, "succedere"), (154, "crescere"),
             (155, "tacere"), (156, "valere"), (157, "parere"), (158, "togliere"), (159, "cogliere"),
             (160, "dipingere"), (161, "spingere"), (164, "scendere"),
             (165, "mordere"), (166, "ardere"), (167, "fingere"), (168, "giungere"), (169, "piovere"),
             (170, "risolvere"), (171, "sciogliere"), (172, "friggere"), (173, "riempire")]:
    word_para("it", "V", n, w)

para("it", "A", 1, "-o, -a, -i, -e", "alto, rosso, piccolo", r"o$")
para("it", "A", 2, "-e, -i", "grande, verde, felice", r"e$")
para("it", "A", 3, "-co: -chi, -ca, -che", "bianco, stanco, fresco", r"co$")
para("it", "A", 4, "-co: -ci, -ca, -che", "simpatico, pratico, pubblico", r"co$")
para("it", "A", 5, "-go: -ghi, -ga, -ghe", "lungo, largo", r"go$")
para("it", "A", 6, "-io: -i, -ia, -ie", "vecchio, grigio, serio", r"io$")
para("it", "A", 7, "not inflected", "blu, rosa, viola")
para("it", "A", 8, "-a: plural -i, -e", "egoista, ottimista", r"a$")
word_para("it", "A", 50, "bello", "bel, bei, begli")
word_para("it", "A", 51, "buono", "buon")
para("it", "C", 1, "comparison with più, il più", "alto, caro, facile")
word_para("it", "C", 10, "buono", "migliore, ottimo")
word_para("it", "C", 11, "cattivo", "peggiore, pessimo")
word_para("it", "C", 12, "grande", "maggiore, massimo")
word_para("it", "C", 13, "piccolo", "minore, minimo")

NO_GE = {"nl", "de"}  # languages with the V500 + n variants
# The pieces that a split ("n!") may take off a Dutch or German verb: separable particles and the words
# that stand in for them (kapotmaken, kennenlernen). A split of the wrong length takes off something else.
PARTICLES = {
    "nl": {"aan", "achter", "af", "bij", "binnen", "dicht", "dood", "door", "eruit", "hard", "in", "kapot",
           "klaar", "les", "lief", "los", "mee", "na", "neer", "om", "omhoog", "omlaag", "onder", "op", "open",
           "over", "schoon", "tegen", "terug", "toe", "uit", "vast", "voor", "voort", "weg"},
    "de": {"ab", "an", "auf", "aus", "bei", "dar", "ein", "fest", "fort", "her", "herein", "heraus", "hin",
           "hinauf", "hinaus", "hinein", "hinunter", "kaputt", "kennen", "los", "mit", "nach", "um", "unter",
           "vor", "vorbei", "vorher", "weg", "weh", "weiter", "wieder", "zu", "zurück", "zusammen"},
}
GENDER_GIVEN = {"de"}  # languages with the N100 + n and N200 + n variants

# ---------------------------------------------------------------------------------------------

SENSE_RE = re.compile(r"^\d+b?(/\d+b?)*$")
ITEM_RE = re.compile(r"^([a-z])(\d+)$")
NAME_RE = re.compile(r"^[A-Za-z0-9._-]+$")
FIELD_RE = re.compile(r"^([VNA])?((?:\d+[!xX])*)(\d+)$")
RING_RE = re.compile(r"^(\d+(-\d+)?)(,\d+(-\d+)?)*$")


class Member:
    def __init__(self, word, senses, attrs, morph, line):
        self.word = word
        self.senses = senses  # list of (code, letter)
        self.attrs = attrs  # list of (letter, number)
        self.morph = morph
        self.line = line

    def first(self):
        return self.senses[0][0] if self.senses else -1

    def letter_of(self, code):
        for c, l in self.senses:
            if c == code:
                return l
        return None

    def attr(self, letter):
        for l, n in self.attrs:
            if l == letter:
                return n
        return None


class Concept:
    def __init__(self, name, pos, fields, tokens, file, line):
        self.name = name
        self.pos = pos
        self.fields = fields
        self.tokens = tokens
        self.file = file
        self.line = line
        self.members = {lang: [] for lang in LANGS}


class Checker:
    def __init__(self):
        self.errors = []
        self.warnings = []
        self.concepts = []
        self.names = {}

    def error(self, where, msg):
        self.errors.append(f"{where}: {msg}")

    def warn(self, where, msg):
        self.warnings.append(f"{where}: {msg}")

    # -- parsing -------------------------------------------------------------------------------

    def parse_file(self, path, first):
        where_file = path.name
        current = None
        with open(path, encoding="utf-8") as f:
            for lineno, raw in enumerate(f, 1):
                where = f"{where_file}:{lineno}"
                line = raw.rstrip("\n").rstrip("\r")
                text = line.strip()
                if not text or text.startswith("#"):
                    continue
                self.check_chars(where, text)
                key, _, rest = text.partition(" ")
                if key == "version" or key in ("text1", "text2", "text3"):
                    if not first:
                        self.error(where, f"'{key}' belongs in the first file")
                    if key == "version" and not re.match(r"^\d+ \d+( \d+)?$", rest.strip()):
                        self.error(where, "version wants two or three numbers")
                    continue
                if key == "concept":
                    current = self.parse_concept(where, where_file, lineno, rest)
                    continue
                if key in LANGS:
                    if current is None:
                        self.error(where, "word before the first concept")
                        continue
                    self.parse_word(where, current, key, rest, lineno)
                    continue
                self.error(where, f"unknown line kind '{key}'")

    def check_chars(self, where, text):
        try:
            text.encode("cp437")
        except UnicodeEncodeError as e:
            self.error(where, f"character {text[e.start]!r} is not in code page 437")

    def parse_concept(self, where, file, lineno, rest):
        items = rest.split()
        if not items:
            self.error(where, "concept without a name")
            return None
        name = items[0]
        if not NAME_RE.match(name):
            self.error(where, f"bad concept name '{name}'")
        if name in self.names:
            self.error(where, f"concept name '{name}' already used at {self.names[name]}")
        self.names[name] = where
        pos, fields, tokens = None, [], []
        for it in items[1:]:
            if it.isdigit():
                if pos is None:
                    pos = int(it)
                    if pos not in POS:
                        self.error(where, f"unknown part of speech {pos}")
                else:
                    fields.append(int(it))
                    if int(it) not in FIELDS:
                        self.error(where, f"unknown subject field {it}")
            elif it[0].isupper():
                tokens.append(it)
            else:
                self.error(where, f"unexpected concept item '{it}'")
        if pos is None:
            self.error(where, "concept without a part of speech")
        s_tokens = [t for t in tokens if t.startswith("S")]
        if len(s_tokens) > 1:
            self.error(where, "more than one S token")
        for t in tokens:
            if not t.startswith("S"):
                self.warn(where, f"concept token '{t}' has no known use")
        c = Concept(name, pos, fields, tokens, file, lineno)
        self.concepts.append(c)
        return c

    def parse_word(self, where, concept, lang, rest, lineno):
        word, colon, infos = rest.partition(":")
        word = word.strip()
        if not colon:
            self.error(where, "word line without ':'")
            return
        if not word:
            self.error(where, "empty word")
            return
        if re.search(r"[0-9|#]", word):
            self.error(where, f"word '{word}' holds a digit, '|' or '#'")
        if "  " in word:
            self.error(where, f"word '{word}' holds a double blank")
        if "’" in word:
            self.error(where, "typographic apostrophe")
        infos = infos.strip()
        m = re.search(r"#\s*(\d+)\s*$", infos)
        if m:
            infos = infos[: m.start()].strip()
        for info in infos.split("|"):
            self.parse_info(where, concept, lang, word, info.split(), lineno)

    def parse_info(self, where, concept, lang, word, pieces, lineno):
        senses, attrs, morph = [], [], None
        p = 0
        if p < len(pieces) and pieces[p][0].isdigit():
            s = pieces[p]
            p += 1
            if not SENSE_RE.match(s):
                self.error(where, f"bad sense codes '{s}'")
            else:
                for part in s.split("/"):
                    b = part.endswith("b")
                    code = int(part[:-1] if b else part)
                    if code == 0:
                        self.error(where, "sense code 0")
                    if any(c == code for c, _ in senses):
                        self.error(where, f"sense code {code} twice")
                    senses.append((code, "b" if b else "a"))
        else:
            self.error(where, f"'{word}' has no sense codes")
        while p < len(pieces) and pieces[p] != "m" and not pieces[p].startswith("m"):
            it = ITEM_RE.match(pieces[p])
            if not it:
                self.error(where, f"bad attribute item '{pieces[p]}'")
            else:
                attrs.append((it.group(1), int(it.group(2))))
            p += 1
        if p < len(pieces):
            code = pieces[p][1:]
            p += 1
            if not code and p < len(pieces):
                code = pieces[p]
                p += 1
            morph = code
            if p < len(pieces):
                self.error(where, "text after the morphology code")
        concept.members[lang].append(Member(word, senses, attrs, morph, lineno))
        self.check_attrs(where, concept, lang, word, attrs)
        if morph is not None:
            self.check_morph(where, concept, lang, word, morph)

    # -- checks on one member ------------------------------------------------------------------

    def check_attrs(self, where, concept, lang, word, attrs):
        letters = [l for l, _ in attrs]
        allowed = ATTRS_FOR_POS.get(concept.pos, set("lk"))
        for l, n in attrs:
            if l not in WORD_ATTRS:
                self.error(where, f"unknown attribute letter '{l}' on '{word}'")
            elif n not in WORD_ATTRS[l]:
                self.error(where, f"unknown attribute {l}{n} on '{word}'")
            elif l not in allowed:
                self.error(where, f"attribute {l}{n} does not fit part of speech {concept.pos}")
            if l == "p" and lang not in AUX_LANGS:
                self.error(where, f"auxiliary attribute on a {lang} verb")
            if l == "g":
                if lang == "en":
                    self.error(where, "English nouns carry no gender")
                if lang == "nl" and n not in (3, 4, 5):
                    self.error(where, "Dutch gender is g3, g4 or g5")
                if lang in ("fr", "es", "it") and n not in (1, 2, 6):
                    self.error(where, f"{lang} gender is g1, g2 or g6")
                if lang == "de" and n not in (1, 2, 3):
                    self.error(where, "German gender is g1, g2 or g3")
        for l in set(letters):
            if letters.count(l) > 1:
                self.error(where, f"attribute letter '{l}' twice on '{word}'")
        if concept.pos == NOUN and lang in GENDER_LANGS and "g" not in letters:
            if not ("n" in letters and lang in ("nl", "de") and dict(attrs).get("n") == 1):
                self.error(where, f"noun '{word}' without gender")

    def check_morph(self, where, concept, lang, word, code):
        cls = MORPH_CLASS.get(concept.pos)
        if cls is None:
            self.error(where, f"morphology code on part of speech {concept.pos}")
            return
        if not re.match(r"^[!-~]+$", code) or "|" in code or "#" in code:
            self.error(where, f"bad morphology code '{code}'")
            return
        groups = code.split("-", 1)
        if cls == "A":
            if lang == "en" and len(groups) != 1:
                self.error(where, "English adjective codes have one group")
            if lang != "en" and len(groups) != 2:
                self.error(where, "adjective codes have a declension and a comparison group")
        elif len(groups) != 1:
            self.error(where, f"'{code}': only adjectives have a second group")
        for gi, group in enumerate(groups):
            table_cls = "C" if gi == 1 else cls
            for field in group.split(","):
                m = FIELD_RE.match(field)
                if not m:
                    self.error(where, f"bad morphology field '{field}' in '{code}'")
                    continue
                letter, prefix, num = m.group(1), m.group(2), int(m.group(3))
                if gi == 0 and letter != cls:
                    self.error(where, f"field '{field}' wants the class letter {cls}")
                if gi == 1 and letter:
                    self.error(where, f"comparison field '{field}' takes no class letter")
                split, wordno = None, None
                for mm in re.finditer(r"(\d+)([!xX])", prefix):
                    if mm.group(2) == "!":
                        split = int(mm.group(1))
                    else:
                        wordno = int(mm.group(1))
                self.check_paradigm(where, lang, table_cls, num, word, split, wordno, field)

    def check_paradigm(self, where, lang, cls, num, word, split, wordno, field):
        target = word
        if wordno is not None:
            parts = word.split(" ")
            if not 1 <= wordno <= len(parts):
                self.error(where, f"'{field}': '{word}' has no word {wordno}")
                return
            target = parts[wordno - 1]
        elif " " in word and cls != "C" and not is_compound(lang, cls, num):
            self.error(where, f"'{field}': multi-word '{word}' needs a word number (nx)")
        if split is not None:
            if not 1 <= split < len(target):
                self.error(where, f"'{field}': split {split} does not fit '{target}'")
                return
            piece = target[:split].lower()
            if cls == "V" and lang in PARTICLES and piece not in PARTICLES[lang]:
                self.error(where, f"'{field}': split {split} takes '{piece}' off '{target}', no separable particle")
            target = target[split:]
        target = reflexive_base(lang, target)
        table = P[lang][cls]
        no_ge = False
        if num not in table and lang in NO_GE and cls == "V" and num - 500 in table:
            num -= 500
            no_ge = True
        if num not in table and lang in GENDER_GIVEN and cls == "N" and 100 <= num < 300 \
                and num % 100 in table:
            num %= 100  # paradigm n with the gender given: 100 + n feminine, 200 + n masculine or neuter
        if num not in table:
            self.error(where, f"'{field}': no {lang} paradigm {cls}{num} for '{word}'")
            return
        desc, _, ending = table[num]
        base = WORD_SPECIFIC[lang].get((cls, num))
        if base is not None:
            t, b = target.lower(), base.lower()
            if no_ge:
                if not (t.endswith(b) and len(t) > len(b)):
                    self.error(where, f"'{field}': '{target}' is no prefixed form of '{base}'")
            elif t != b:
                self.error(where, f"'{field}': paradigm of '{base}' on '{target}' (split a prefix with n!)")
        elif ending and not re.search(ending, target, re.IGNORECASE):
            self.error(where, f"'{field}': '{target}' does not fit paradigm {cls}{num} ({desc})")

    # -- checks on whole concepts --------------------------------------------------------------

    def check_concepts(self):
        for c in self.concepts:
            where = f"{c.file}:{c.line} {c.name}"
            codes_used = set()
            for lang in LANGS:
                ms = c.members[lang]
                if not ms:
                    self.error(where, f"no {lang} word")
                    continue
                seen = {}
                for m in ms:
                    if seen.get(m.word, m.line) != m.line:
                        self.warn(where, f"{lang} '{m.word}' given twice")
                    seen.setdefault(m.word, m.line)
                    codes_used.update(code for code, _ in m.senses)
                    if c.pos in MORPH_CLASS and m.morph is None:
                        self.error(where, f"{lang} '{m.word}' has no morphology code")
                if not any(m.letter_of(1) == "a" for m in ms):
                    self.error(where, f"no {lang} word holds sense 1 as a primary sense")
            s_tok = next((t for t in c.tokens if t.startswith("S")), None)
            if s_tok is not None:
                body = s_tok[1:]
                if body and body[0] in "*-?":
                    if len(body) > 1:
                        self.error(where, f"'{s_tok}': nothing may follow {body[0]}")
                else:
                    for ring in body.split(";"):
                        if not RING_RE.match(ring):
                            self.error(where, f"bad synonym ring '{ring}' in '{s_tok}'")
                            continue
                        for part in ring.split(","):
                            lo, _, hi = part.partition("-")
                            lo = int(lo)
                            hi = int(hi) if hi else lo
                            if hi < lo:
                                self.error(where, f"bad range {part} in '{s_tok}'")
                            for v in range(lo, hi + 1):
                                if v not in codes_used:
                                    self.error(where, f"ring code {v} in '{s_tok}' is no sense code")
            self.check_translations(c, where)

    def check_translations(self, c, where):
        for src in LANGS:
            for ref in c.members[src]:
                for dst in LANGS:
                    if dst == src or not c.members[dst]:
                        continue
                    tags = classify(c.members[dst], ref)
                    if not any(t in "ab" for t in tags):
                        self.error(where, f"{src} '{ref.word}' has no {dst} translation of class a or b")

    # -- report --------------------------------------------------------------------------------

    def report(self, quiet):
        per_lang = {lang: Counter() for lang in LANGS}
        words = {lang: set() for lang in LANGS}
        pos_count = Counter()
        for c in self.concepts:
            pos_count[c.pos] += 1
            for lang in LANGS:
                ms = c.members[lang]
                per_lang[lang]["members"] += len(ms)
                per_lang[lang]["with morphology"] += sum(1 for m in ms if m.morph)
                for m in ms:
                    words[lang].add(m.word)
        if not quiet:
            print(f"concepts: {len(self.concepts)}")
            print("by part of speech: " + ", ".join(
                f"{POS.get(p, p)} {n}" for p, n in sorted(pos_count.items(), key=lambda x: (x[0] is None, x[0]))))
            print(f"{'lang':4} {'members':>8} {'head words':>10} {'with morph':>10}")
            for lang in LANGS:
                print(f"{lang:4} {per_lang[lang]['members']:>8} {len(words[lang]):>10} "
                      f"{per_lang[lang]['with morphology']:>10}")
        for w in self.warnings:
            print("warning: " + w)
        for e in self.errors:
            print("error: " + e)
        if self.errors:
            print(f"{len(self.errors)} error(s)")


def is_compound(lang, cls, num):
    """Paradigms that inflect every word of a multi-word entry, or none (no word number needed)."""
    entry = P[lang][cls].get(num)
    if entry is None:
        return False
    if any(k in entry[0] for k in ("not inflected", "not declined", "no plural", "plural unchanged",
                                   "plural only")):
        return True
    return entry[2] is not None and " " in entry[2]


def reflexive_base(lang, word):
    """The infinitive behind a Spanish or Italian reflexive infinitive (levantarse, alzarsi) or an
    Italian infinitive without its final e (voler bene)."""
    if lang == "es" and re.search(r"(ar|er|ir|ír)se$", word):
        return word[:-2]
    if lang == "it" and re.search(r"(ar|er|ir)si$", word):
        return word[:-2] + "e"
    if lang == "it" and word.endswith("rsi"):  # porsi, tradursi
        return word[:-2] + "re"
    if lang == "it" and word.endswith("r"):  # voler (bene), far (vedere)
        return word + "e"
    return word


def classify(targets, ref):
    """Tags the target members against a reference member as the result lists do (mode 0)."""
    f = ref.first()
    tags = []
    for t in targets:
        letter = t.letter_of(f) if f != -1 else None
        tags.append(letter if letter else "c")
    for i, t in enumerate(targets):
        if tags[i] == "c" and t.senses and ref.letter_of(t.first()) == "a":
            tags[i] = "b"
    for letter in ("h", "j"):
        v = ref.attr(letter)
        if v is None:
            continue
        if not any(tags[i] in "ab" and (t.attr(letter) is None or t.attr(letter) == v)
                   for i, t in enumerate(targets)):
            continue
        for i, t in enumerate(targets):
            if tags[i] in "ab" and t.attr(letter) is not None and t.attr(letter) != v:
                tags[i] = "c"
        if "a" not in tags:
            tags = ["a" if x == "b" else x for x in tags]
    return tags


def print_tables():
    names = {"nl": "Dutch", "en": "English", "fr": "French", "de": "German", "es": "Spanish", "it": "Italian"}
    titles = {"N": "Nouns", "V": "Verbs", "A": "Adjectives: declension (first group)",
              "C": "Adjectives: comparison (second group)"}
    for lang in LANGS:
        print(f"### {names[lang]} ({lang})\n")
        for cls in "NVAC":
            table = P[lang][cls]
            if not table:
                continue
            letter = "" if cls == "C" else cls
            title = titles[cls]
            if lang == "en" and cls == "A":
                title = "Adjectives: comparison (the only group)"
            print(f"{title}:\n")
            print("| code | inflection | examples |")
            print("|---|---|---|")
            irregular_verbs = []
            for num in sorted(table):
                desc, ex, _ = table[num]
                if (cls, num) in WORD_SPECIFIC[lang]:
                    if cls == "V":
                        irregular_verbs.append(f"V{num} {ex}")
                        continue
                    desc = "irregular" if desc == "word-specific" else "irregular: " + desc
                print(f"| {letter}{num} | {desc} | {ex} |")
            if cls == "N" and lang in GENDER_GIVEN:
                print()
                print("N100 + n: paradigm n for a feminine noun, N200 + n for a masculine or neuter one, "
                      "whatever the word looks like (the genitive singular follows the gender), "
                      "e.g. N205 der See (lake), N105 die See (sea). "
                      "N116 is the feminine of N16 (die Erwachsene, accusative die Erwachsene).")
            if irregular_verbs:
                print(f"| V{irregular_verbs[0].split()[0][1:]}.. | irregular verbs, one paradigm each | see below |")
                print()
                print("Irregular verbs: " + ", ".join(irregular_verbs) + ".")
                if lang in NO_GE:
                    print()
                    print("V500 + n: paradigm n with a past participle without ge- (unstressed prefix"
                          + (", -ieren" if lang == "de" else "") + "), e.g. "
                          + ("V616 verkopen, V511 begrijpen, V501 betalen." if lang == "nl"
                             else "V604 verstehen, V513 verlieren, V501 studieren."))
            print()


def main(argv):
    if "--tables" in argv:
        print_tables()
        return 0
    quiet = "--quiet" in argv
    files = [Path(a) for a in argv if not a.startswith("--")]
    if not files:
        files = sorted(Path(__file__).resolve().parent.glob("*.lex"))
    if not files:
        print("no .lex files")
        return 1
    checker = Checker()
    for i, path in enumerate(files):
        checker.parse_file(path, i == 0)
    checker.check_concepts()
    checker.report(quiet)
    return 1 if checker.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
