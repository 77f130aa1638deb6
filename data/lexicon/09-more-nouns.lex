# Quilvera demo lexicon: languages, countries and further nouns.

concept dutch.n.language 7 12 S*
nl Nederlands : 1 g3 m N0
en Dutch : 1 m N0
fr néerlandais : 1 g1 m N0
de Niederländisch : 1 g3 m N0
es neerlandés : 1 g1 m N0
es holandés : 1b g1 m N0
it olandese : 1 g1 m N0

concept english.n.language 7 12
nl Engels : 1 g3 m N0
en English : 1 m N0
fr anglais : 1 g1 m N0
de Englisch : 1 g3 m N0
es inglés : 1 g1 m N0
it inglese : 1 g1 m N0

concept french.n.language 7 12
nl Frans : 1 g3 m N0
en French : 1 m N0
fr français : 1 g1 m N0
de Französisch : 1 g3 m N0
es francés : 1 g1 m N0
it francese : 1 g1 m N0

concept german.n.language 7 12
nl Duits : 1 g3 m N0
en German : 1 m N0
fr allemand : 1 g1 m N0
de Deutsch : 1 g3 m N0
es alemán : 1 g1 m N0
it tedesco : 1 g1 m N0

concept spanish.n.language 7 12 S*
nl Spaans : 1 g3 m N0
en Spanish : 1 m N0
fr espagnol : 1 g1 m N0
de Spanisch : 1 g3 m N0
es español : 1 g1 m N0
es castellano : 1 g1 m N0
it spagnolo : 1 g1 m N0

concept italian.n.language 7 12
nl Italiaans : 1 g3 m N0
en Italian : 1 m N0
fr italien : 1 g1 m N0
de Italienisch : 1 g3 m N0
es italiano : 1 g1 m N0
it italiano : 1 g1 m N0

concept netherlands.n 7 9 S*
nl Nederland : 1 g3 m N0
nl Holland : 1b g3 m N0
en Netherlands : 1 n1 m N6
en Holland : 1b m N0
fr Pays-Bas : 1 g1 n1 m N6
fr Hollande : 1b g2 m N0
de Niederlande : 1 n1 m N19
de Holland : 1b g3 m N0
es Países Bajos : 1 g1 n1 m N8
es Holanda : 1b g2 m N0
it Paesi Bassi : 1 g1 n1 m N16
it Olanda : 1b g2 m N0

concept belgium.n 7 9
nl België : 1 g3 m N0
en Belgium : 1 m N0
fr Belgique : 1 g2 m N0
de Belgien : 1 g3 m N0
es Bélgica : 1 g2 m N0
it Belgio : 1 g1 m N0

concept england.n 7 9
nl Engeland : 1 g3 m N0
en England : 1 m N0
fr Angleterre : 1 g2 m N0
de England : 1 g3 m N0
es Inglaterra : 1 g2 m N0
it Inghilterra : 1 g2 m N0

concept france.n 7 9
nl Frankrijk : 1 g3 m N0
en France : 1 m N0
fr France : 1 g2 m N0
de Frankreich : 1 g3 m N0
es Francia : 1 g2 m N0
it Francia : 1 g2 m N0

concept germany.n 7 9
nl Duitsland : 1 g3 m N0
en Germany : 1 m N0
fr Allemagne : 1 g2 m N0
de Deutschland : 1 g3 m N0
es Alemania : 1 g2 m N0
it Germania : 1 g2 m N0

concept spain.n 7 9
nl Spanje : 1 g3 m N0
en Spain : 1 m N0
fr Espagne : 1 g2 m N0
de Spanien : 1 g3 m N0
es España : 1 g2 m N0
it Spagna : 1 g2 m N0

concept italy.n 7 9
nl Italië : 1 g3 m N0
en Italy : 1 m N0
fr Italie : 1 g2 m N0
de Italien : 1 g3 m N0
es Italia : 1 g2 m N0
it Italia : 1 g2 m N0

concept europe.n 7 9
nl Europa : 1 g3 m N0
en Europe : 1 m N0
fr Europe : 1 g2 m N0
de Europa : 1 g3 m N0
es Europa : 1 g2 m N0
it Europa : 1 g2 m N0

concept capital.n.city 7 9
nl hoofdstad : 1 g4 m N59
en capital : 1 m N1
fr capitale : 1 g2 m N1
de Hauptstadt : 1 g2 m N2
es capital : 1 g2 m N2
it capitale : 1 g2 m N3

concept member.n 7 S*
nl lid : 1 g3 m N52
en member : 1 m N1
fr membre : 1 g1 m N1
de Mitglied : 1 g3 m N3
es miembro : 1 g1 m N1
es socio : 1b g1 m N1
it membro : 1 g1 m N1
it socio : 1b g1 m N10

concept lid.n 7 5 S*
nl deksel : 1 g5 m N6
en lid : 1 m N1
fr couvercle : 1 g1 m N1
de Deckel : 1 g1 m N8
es tapa : 1 g2 m N1
es tapadera : 1 g2 m N1
it coperchio : 1 g1 m N10

concept expert.n 7 13 S*
nl deskundige : 1 g4 m N1
nl expert : 1 g4 m N6
en expert : 1 m N1
en specialist : 1 m N1
fr expert : 1 g1 m N1
fr spécialiste : 1 g6 m N1
de Fachmann : 1 g1 m N18
de Experte : 1 g1 m N10
es experto : 1 g1 m N1
es especialista : 1 g6 m N1
it esperto : 1 g1 m N1
it specialista : 1 g6 m N13

concept character.n 7 30 S*
nl karakter : 1 g3 m N6
nl aard : 1b g4 m N0
en character : 1 m N1
fr caractère : 1 g1 m N1
de Charakter : 1 g1 m N1
es carácter : 1 g1 m N50
it carattere : 1 g1 m N3

concept beauty.n 7
nl schoonheid : 1 g4 m N60
en beauty : 1 m N3
fr beauté : 1 g2 m N1
de Schönheit : 1 g2 m N5
es belleza : 1 g2 m N1
it bellezza : 1 g2 m N2

concept crisis.n 7
nl crisis : 1 g4 m N2
en crisis : 1 m N55
fr crise : 1 g2 m N1
de Krise : 1 g2 m N4
es crisis : 1 g2 m N6
it crisi : 1 g2 m N4

concept prayer.n 7 20
nl gebed : 1 g3 m N58
en prayer : 1 m N1
fr prière : 1 g2 m N1
de Gebet : 1 g3 m N1
es oración : 1 g2 m N4
it preghiera : 1 g2 m N2

concept calf.n 7 6
nl kalf : 1 g3 m N55
en calf : 1 m N4
fr veau : 1 g1 m N4
de Kalb : 1 g3 m N3
es ternero : 1 g1 m N1
it vitello : 1 g1 m N1

concept lamb.n 7 6
nl lam : 1 g3 m N56
en lamb : 1 m N1
fr agneau : 1 g1 m N4
de Lamm : 1 g3 m N3
es cordero : 1 g1 m N1
it agnello : 1 g1 m N1

concept ox.n 7 6
nl os : 1 g4 m N2
en ox : 1 m N56
fr boeuf : 1 g1 m N1
de Ochse : 1 g1 m N10
es buey : 1 g1 m N2
it bue : 1 g1 m N54
