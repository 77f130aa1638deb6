# Quilvera demo lexicon: adjectives of nationality and further adjectives.

concept dutch.a 9 S*
nl Nederlands : 1 m A1-4
nl Hollands : 1b m A1-4
en Dutch : 1 m A4
fr néerlandais : 1 m A3-1
fr hollandais : 1b m A3-1
de niederländisch : 1 m A1-5
de holländisch : 1b m A1-5
es neerlandés : 1 m A5-1
es holandés : 1b m A5-1
it olandese : 1 m A2-1

concept english.a 9
nl Engels : 1 m A1-4
en English : 1 m A4
fr anglais : 1 m A3-1
de englisch : 1 m A1-5
es inglés : 1 m A5-1
it inglese : 1 m A2-1

concept french.a 9
nl Frans : 1 m A1-4
en French : 1 m A4
fr français : 1 m A3-1
de französisch : 1 m A1-5
es francés : 1 m A5-1
it francese : 1 m A2-1

concept german.a 9
nl Duits : 1 m A1-4
en German : 1 m A4
fr allemand : 1 m A1-1
de deutsch : 1 m A1-5
es alemán : 1 m A5-1
it tedesco : 1 m A3-1

concept spanish.a 9
nl Spaans : 1 m A1-4
en Spanish : 1 m A4
fr espagnol : 1 m A1-1
de spanisch : 1 m A1-5
es español : 1 m A5-1
it spagnolo : 1 m A1-1

concept italian.a 9
nl Italiaans : 1 m A1-4
en Italian : 1 m A4
fr italien : 1 m A6-1
de italienisch : 1 m A1-5
es italiano : 1 m A1-1
it italiano : 1 m A1-1

concept greek.a 9
nl Grieks : 1 m A1-4
en Greek : 1 m A4
fr grec : 1 m A59-1
de griechisch : 1 m A1-5
es griego : 1 m A1-1
it greco : 1 m A4-1

concept crazy.a 9 S*
nl gek : 1 m A2-1
nl gestoord : 1 l1 m A1-1
en crazy : 1 m A1
en mad : 1 m A2
fr fou : 1 m A51-1
de verrückt : 1 m A1-2
es loco : 1 m A1-1
it pazzo : 1 m A1-1
it matto : 1 m A1-1

concept worried.a 9 30 S*
nl bezorgd : 1 m A1-1
nl ongerust : 1 m A1-1
en worried : 1 m A3
fr inquiet : 1 m A12-1
fr soucieux : 1 m A4-1
de besorgt : 1 m A1-2
es preocupado : 1 m A1-1
it preoccupato : 1 m A1-1

concept complete.a 9 S*
nl volledig : 1 m A1-4
nl compleet : 1 m A3-4
en complete : 1 m A4
fr complet : 1 m A12-1
fr entier : 1b m A7-1
de vollständig : 1 m A1-5
de komplett : 1 m A1-5
es completo : 1 m A1-1
it completo : 1 m A1-1

concept secret.a 9
nl geheim : 1 m A1-4
en secret : 1 m A4
fr secret : 1 m A12-1
de geheim : 1 m A1-5
es secreto : 1 m A1-1
it segreto : 1 m A1-1

concept brief.a 9 14 S*
nl kort : 1 m A1-1
nl beknopt : 1b m A1-1
en brief : 1 m A1
en short : 1 m A1
fr bref : 1 m A58-1
fr court : 1 m A1-1
de kurz : 1 m A1-4
es breve : 1 m A2-1
it breve : 1 m A2-1

concept public.a 9 24 S*
nl openbaar : 1 m A3-4
nl publiek : 1 m A1-4
en public : 1 m A4
fr public : 1 m A60-1
de öffentlich : 1 m A1-5
es público : 1 m A1-1
it pubblico : 1 m A4-1

concept hardworking.a 9 13 S*
nl ijverig : 1 m A1-1
nl vlijtig : 1 l2 m A1-1
en hard-working : 1 m A3
en diligent : 1 l2 m A3
fr travailleur : 1 m A9-1
de fleißig : 1 m A1-1
es trabajador : 1 m A5-1
it laborioso : 1 m A1-1
it diligente : 1 m A2-1

concept optimistic.a 9 30
nl optimistisch : 1 m A1-1
en optimistic : 1 m A3
fr optimiste : 1 m A2-1
de optimistisch : 1 m A1-1
es optimista : 1 m A2-1
it ottimista : 1 m A8-1
