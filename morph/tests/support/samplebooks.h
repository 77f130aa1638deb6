// Sample morphology books in the assembler's notation (tools/mrfasm.h): Dutch nouns (M0N1), verbs (M0V1)
// and adjectives (M0A1, M0A2), English nouns (M1N1) and verbs (M1V1). The paradigm tests and the
// benchmark assemble them.
#pragma once

// testarg falls through when the run's bit is in the list and jumps to the label otherwise. Each
// block pushes plural, diminutive, form, variant, component in that order, because rule noun reads
// the endings at -7 and -6; "drop 5" removes all five. Blocks 2 to 4 alter the word before calling
// noun: for the plural of "boom", "oo?$" becomes "o?", "bom", and then "bomen". dimplural reads
// variant 0, form 1, so the diminutive must be made before it. The noun test relies on number 5
// being absent and on 6 being the highest.
inline constexpr char kDutchNouns[] = R"(
book M0N1
component stam
variant N_ev 2            ; the word, its diminutive
variant N_mv 2            ; the plural, the plural of the diminutive

; The plural of the diminutive: the diminutive (variant 0, form 1) and "s".
rule dimplural
    enter 0
    pushi [0]             ; variant mask
    pushi [1]             ; form mask
    getform
    pushstr "s"
    appendw
    leave
    ret

; The forms from the word in W. Arguments: the plural ending (-7), the diminutive ending (-6), then the
; run's form, variant and component bits.
rule noun
    enter 0
    testarg form [1] plain
    testarg variant [1] dim
    callrule dimplural
    jmp done
dim:
    loadl -6
    appendw
    jmp done
plain:
    testarg variant [1] done
    loadl -7
    appendw
done:
    leave
    ret

code 0 en_je              ; boek: boeken, boekje, boekjes
    enter 0
    pushstr "en"
    pushstr "je"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 1 s_tje              ; tafel: tafels, tafeltje, tafeltjes
    enter 0
    pushstr "s"
    pushstr "tje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 2 doubled            ; bal: ballen, balletje, balletjes
    enter 0
    testarg variant [1] single
    jmp grow
single:
    testarg form [1] forms
grow:
    pushstr "?$"          ; doubles the last letter
    appendw
forms:
    pushstr "en"
    pushstr "etje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 3 long_pje           ; boom: bomen, boompje, boompjes
    enter 0
    testarg variant [1] forms
    testarg form [0] forms
    replace "aa?$" "a?"   ; a long vowel before the plural ending is written once
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
forms:
    pushstr "en"
    pushstr "pje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 4 voiced             ; brief: brieven, briefje, briefjes; huis: huizen, huisje, huisjes
    enter 0
    testarg variant [1] forms
    testarg form [0] forms
    replace "f$" "v"
    replace "s$" "z"
forms:
    pushstr "en"
    pushstr "je"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret

code 6 en_tje             ; appel: appelen, appeltje, appeltjes
    enter 0
    pushstr "en"
    pushstr "tje"
    pusharg form
    pusharg variant
    pusharg component
    callrule noun
    drop 5
    leave
    ret
)";

// Component 0 makes the form from the stem; component 1 then puts "ge" before a participle. In
// rule weak, kofschip must run before devoice: "leev" ends in v and takes d, giving "leefde",
// whereas "leef" would take t. kofschip and begins return their answer in the caller's last pushed
// value (-3), hence the "pushb 0" before kofschip. Block 12 depends on replace taking the
// rightmost match: in "ontlop" the second o becomes "ie", giving "ontliep". Blocks 10 to 12 send
// only variants 0 and 1 to present, which knows no past forms.
inline constexpr char kDutchVerbs[] = R"(
book M0V1
component vorm            ; the form from the stem
component ge              ; "ge" before the participle
variant V_inf 1
variant V_teg 3           ; ik, jij/hij, wij
variant V_verl 2          ; singular, plural
variant V_vd 1

rule stem                 ; W := the infinitive without "en"
    enter 0
    loadpart 1
    replace "en$" ""
    leave
    ret

rule lengthen             ; a single vowel before the last consonant is written double: hor -> hoor
    enter 0
    replace "a?$" "aa?"
    replace "e?$" "ee?"
    replace "o?$" "oo?"
    replace "u?$" "uu?"
    leave
    ret

rule undouble             ; a doubled last consonant is written once: zett -> zet
    enter 0
    pushw
    pushw
    len
    pushi 1
    sub
    char                  ; the last character
    pushw
    pushw
    len
    pushi 2
    sub
    char                  ; the one before it
    eq
    jf done
    replace "?$" ""
done:
    leave
    ret

rule devoice              ; v and z at the end are written f and s: blijv -> blijf
    enter 0
    replace "v$" "f"
    replace "z$" "s"
    leave
    ret

; Whether W ends in t, k, f, s, p or ch, when the past takes "te" (else "de"). The result replaces the
; caller's last value.
rule kofschip
    enter 0
    pushstr "tkfsp"
    pushstr "?$"
    pushw
    match
    marked                ; the last character
    anyof
    pushstr "ch$"
    pushw
    match
    ismarked
    or
    storel -3
    leave
    ret

rule endst                ; W := W + "t", unless W ends in t
    enter 0
    pushstr "t$"
    pushw
    match
    ismarked
    jf add
    jmp done
add:
    pushstr "t"
    appendw
done:
    leave
    ret

; The infinitive and the present tense from the stem in W. Arguments: form, variant, component.
rule present
    enter 0
    testarg variant [0] teg
    loadpart 1
    jmp done
teg:
    testarg form [2] sg
    loadpart 1            ; wij: the infinitive
    jmp done
sg:
    callrule devoice
    testarg form [1] done
    callrule endst
done:
    leave
    ret

; All forms of a weak verb from its stem in W. Arguments: form, variant, component.
rule weak
    enter 1               ; local 0: "t" or "d", the consonant of the past
    testarg variant [0 1] past
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
past:
    pushb 0
    callrule kofschip
    jf voiced
    pushstr "t"
    jmp keep
voiced:
    pushstr "d"
keep:
    storel 0
    callrule devoice
    testarg variant [2] participle
    loadl 0
    appendw
    pushstr "e"
    appendw
    testarg form [1] done
    pushstr "n"
    appendw
    jmp done
participle:
    pushstr "t$"          ; no second t or d: gezet, gebrand
    pushw
    match
    ismarked
    pushstr "d$"
    pushw
    match
    ismarked
    or
    jf addcons
    jmp done
addcons:
    loadl 0
    appendw
done:
    leave
    ret

rule begins               ; the caller's last value, a pattern, becomes whether part 1 matches it
    enter 0
    loadl -3
    pushi 1
    part
    match
    ismarked
    storel -3
    leave
    ret

; The second component: the participle takes "ge" unless the verb begins with an unstressed prefix.
rule ge
    enter 0
    testarg variant [3] done
    pushstr "^be"
    callrule begins
    pushstr "^ge"
    callrule begins
    or
    pushstr "^her"
    callrule begins
    or
    pushstr "^ont"
    callrule begins
    or
    pushstr "^ver"
    callrule begins
    or
    jf add
    jmp done
add:
    pushstr "ge"
    prefixw
done:
    leave
    ret

code 0 weak               ; werken: werk werkt werken, werkte werkten, gewerkt
    enter 0
    testarg component [0] ge
    callrule stem
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 1 weak_long          ; horen: hoor hoort horen, hoorde hoorden, gehoord
    enter 0
    testarg component [0] ge
    callrule stem
    callrule lengthen
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 2 weak_double        ; zetten: zet zet zetten, zette zetten, gezet
    enter 0
    testarg component [0] ge
    callrule stem
    callrule undouble
    pusharg form
    pusharg variant
    pusharg component
    callrule weak
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 10 ij_ee_e           ; blijven: blijf blijft blijven, bleef bleven, gebleven
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    replace "ij" "e"
    testarg variant [2] en        ; the participle: bleven
    testarg form [0] en           ; the past plural: bleven
    replace "e" "ee"
    callrule devoice              ; bleef
    jmp done
en:
    pushstr "en"
    appendw
    jmp done
present:
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 11 i_o_o             ; drinken: drink drinkt drinken, dronk dronken, gedronken
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    replace "i" "o"
    testarg variant [2] en
    testarg form [0] en
    jmp done
en:
    pushstr "en"
    appendw
    jmp done
present:
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret

code 12 o_ie_o            ; lopen: loop loopt lopen, liep liepen, gelopen
    enter 0
    testarg component [0] ge
    callrule stem
    testarg variant [2 3] present
    testarg variant [2] participle
    replace "o" "ie"
    testarg form [1] done
    pushstr "en"
    appendw
    jmp done
participle:
    loadpart 1
    jmp done
present:
    callrule lengthen
    pusharg form
    pusharg variant
    pusharg component
    callrule present
    drop 3
    jmp done
ge:
    pusharg form
    pusharg variant
    pusharg component
    callrule ge
    drop 3
done:
    leave
    ret
)";

// Both books split the work alike: a block first adapts the stem, then its book's own rule ending
// adds the suffix. In M0A1 the stem changes only before a vowel, so "groot" becomes "grot" for
// "grote" and "groter" but stays whole in "grootst". "grootste" needs no case of its own, as the
// "st" branch runs on into the test that adds "e". Block 4 keeps the long vowel in the comparative
// and adds d: "zwaard", then "zwaarder". M0A2 alters the stem for variant 1 only and has no block
// 4, so such words name another block there.
inline constexpr char kDutchAdjectives[] = R"(
book M0A1
component stam
variant A_pos 2           ; groot, grote
variant A_comp 2          ; groter, grotere
variant A_sup 2           ; grootst, grootste

; Appends the ending of the form. Arguments: form, variant, component.
rule ending
    enter 0
    testarg variant [1] notcomp
    pushstr "er"
    appendw
    testarg form [1] done
    pushstr "e"
    appendw
    jmp done
notcomp:
    testarg variant [2] pos
    pushstr "st"
    appendw
pos:
    testarg form [1] done
    pushstr "e"
    appendw
done:
    leave
    ret

; The endings e, er and ere begin with a vowel: the comparative, and form 1 of the positive.
code 0 plain              ; klein: kleine, kleiner, kleinere, kleinst, kleinste
    enter 0
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 1 long               ; groot: grote, groter, grotere, grootst, grootste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 2 doubled            ; dik: dikke, dikker, dikkere, dikst, dikste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    pushstr "?$"
    appendw
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 3 voiced             ; lief: lieve, liever, lievere, liefst, liefste
    enter 0
    testarg variant [1] notcomp
    jmp vowel
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
vowel:
    replace "f$" "v"
    replace "s$" "z"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 4 r_der              ; zwaar: zware, zwaarder, zwaardere, zwaarst, zwaarste
    enter 0
    testarg variant [1] notcomp
    pushstr "d"
    appendw
    jmp suffix
notcomp:
    testarg variant [0] suffix
    testarg form [1] suffix
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

book M0A2
component stam
variant A_partitief 1     ; (iets) groots
variant A_zelfst 2        ; (de) grote, (de) groten

rule ending
    enter 0
    testarg variant [1] partitive
    pushstr "e"
    appendw
    testarg form [1] done
    pushstr "n"
    appendw
    jmp done
partitive:
    pushstr "s"
    appendw
done:
    leave
    ret

code 0 plain              ; klein: kleins, kleine, kleinen
    enter 0
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 1 long               ; groot: groots, grote, groten
    enter 0
    testarg variant [1] suffix
    replace "aa?$" "a?"
    replace "ee?$" "e?"
    replace "oo?$" "o?"
    replace "uu?$" "u?"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 2 doubled            ; dik: diks, dikke, dikken
    enter 0
    testarg variant [1] suffix
    pushstr "?$"
    appendw
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret

code 3 voiced             ; lief: liefs, lieve, lieven
    enter 0
    testarg variant [1] suffix
    replace "f$" "v"
    replace "s$" "z"
suffix:
    pusharg form
    pusharg variant
    pusharg component
    callrule ending
    drop 3
    leave
    ret
)";

// Rule verb reads its endings at -8, -7 and -6, so each verb block pushes third person, past and
// -ing ending before form, variant and component, and drops 6 values. The blocks differ in when
// they change the stem: "love" loses its e only for "loving", since the past adds just "d"; "stop"
// doubles its p in the past and -ing forms; "cry" becomes "cri" for "cries" and "cried" but keeps
// its y in "crying". Noun block 5 is a lone ret: it reads no arguments, so it opens no frame, and
// the word passes unchanged.
inline constexpr char kEnglish[] = R"(
book M1N1
component stem
variant N_sg 1
variant N_pl 1

code 0 s                  ; book: books
    enter 0
    testarg variant [1] done
    pushstr "s"
    appendw
done:
    leave
    ret

code 1 es                 ; box: boxes
    enter 0
    testarg variant [1] done
    pushstr "es"
    appendw
done:
    leave
    ret

code 2 y_ies              ; city: cities
    enter 0
    testarg variant [1] done
    replace "y$" "ies"
done:
    leave
    ret

code 3 f_ves              ; leaf: leaves; knife: knives
    enter 0
    testarg variant [1] done
    replace "fe$" "ve"
    replace "f$" "ve"
    pushstr "s"
    appendw
done:
    leave
    ret

code 4 a_e                ; man: men; woman: women
    enter 0
    testarg variant [1] done
    replace "an$" "en"
done:
    leave
    ret

code 5 same               ; sheep: sheep
    ret

book M1V1
component stem
variant V_pres 2          ; walk, walks
variant V_past 2          ; walked (past), walked (participle)
variant V_ing 1           ; walking

; Appends the ending of the form. Arguments: the endings of the third person (-8), of the past (-7) and
; of the -ing form (-6), then form, variant and component.
rule verb
    enter 0
    testarg variant [0] notpres
    testarg form [1] done
    loadl -8
    appendw
    jmp done
notpres:
    testarg variant [1] ing
    loadl -7
    appendw
    jmp done
ing:
    loadl -6
    appendw
done:
    leave
    ret

code 0 regular            ; walk: walks, walked, walked, walking
    enter 0
    pushstr "s"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 1 silent_e           ; love: loves, loved, loved, loving
    enter 0
    testarg variant [2] endings
    replace "e$" ""
endings:
    pushstr "s"
    pushstr "d"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 2 doubled            ; stop: stops, stopped, stopped, stopping
    enter 0
    testarg variant [1 2] endings
    pushstr "?$"
    appendw
endings:
    pushstr "s"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 3 y_ie               ; cry: cries, cried, cried, crying
    enter 0
    testarg variant [1] notpast
    jmp toi
notpast:
    testarg variant [0] endings
    testarg form [1] endings
toi:
    replace "y$" "i"
endings:
    pushstr "es"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 4 sibilant           ; watch: watches, watched, watched, watching
    enter 0
    pushstr "es"
    pushstr "ed"
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret

code 5 i_a_u              ; sing: sings, sang, sung, singing
    enter 0
    testarg variant [1] endings
    testarg form [0] participle
    replace "i" "a"
    jmp endings
participle:
    replace "i" "u"
endings:
    pushstr "s"
    pushstr ""
    pushstr "ing"
    pusharg form
    pusharg variant
    pusharg component
    callrule verb
    drop 6
    leave
    ret
)";
