# Quilvera demo lexicon: people, family, professions.
# Format: data/lexicon/README.md. Sense 1 is the shared core sense of a concept; in concepts with a
# masculine and a feminine form, 1 is the man (or either) and 2 the woman, with the rings S1;2.

version 1 0 1
text1 Quilvera demo-woordenboek
text2 Nederlands, Engels, Frans, Duits, Spaans, Italiaans
text3 Woordenlijst van de Quilvera demo

concept person.n 7
nl persoon : 1 g4 m N3
en person : 1 m N54,N1
fr personne : 1 g2 m N1
de Person : 1 g2 m N5
es persona : 1 g2 m N1
it persona : 1 g2 m N2

concept human.n 7
nl mens : 1 g4 m N1
en human being : 1 m N2x1
en human : 1 m N1
fr être humain : 1 g1 m N53
de Mensch : 1 g1 m N11
es ser humano : 1 g1 m N7
it essere umano : 1 g1 m N15

concept man.n 7
nl man : 1 g4 m N2
en man : 1 m N50
fr homme : 1 g1 m N1
de Mann : 1 g1 m N3
es hombre : 1 g1 m N1
it uomo : 1 g1 m N50

concept woman.n 7
nl vrouw : 1 g4 m N1
en woman : 1 m N50
fr femme : 1 g2 m N1
de Frau : 1 g2 m N5
es mujer : 1 g2 m N2
it donna : 1 g2 m N2

concept child.n 7 25 S1;2
nl kind : 1/2 g3 m N8
en child : 1/2 m N51
fr enfant : 1/2 g6 m N1
de Kind : 1/2 g3 m N3
es niño : 1 g1 m N1
es niña : 2 g2 m N1
it bambino : 1 g1 m N1
it bambina : 2 g2 m N2

concept baby.n 7 25
nl baby : 1 g4 m N7
en baby : 1 m N3
fr bébé : 1 g1 m N1
de Baby : 1 g3 m N7
es bebé : 1 g1 m N1
it bebè : 1 g1 m N4
it neonato : 1 g1 m N1

concept boy.n 7 S*
nl jongen : 1 g4 m N6
en boy : 1 m N1
fr garçon : 1 g1 m N1
de Junge : 1 g1 m N10
es chico : 1 g1 m N1
es muchacho : 1 g1 m N1
it ragazzo : 1 g1 m N1

concept girl.n 7 S*
nl meisje : 1 g3 m N6
en girl : 1 m N1
fr fille : 1 g2 m N1
fr jeune fille : 1 g2 m N53
de Mädchen : 1 g3 m N8
es chica : 1 g2 m N1
es muchacha : 1 g2 m N1
it ragazza : 1 g2 m N2

concept friend.n 7 S1;2
nl vriend : 1 g4 m N1
nl vriendin : 2 g4 m N2
en friend : 1/2 m N1
fr ami : 1 g1 m N1
fr amie : 2 g2 m N1
fr copain : 1 g1 l1 m N1
fr copine : 2 g2 l1 m N1
de Freund : 1 g1 m N1
de Freundin : 2 g2 m N6
es amigo : 1 g1 m N1
es amiga : 2 g2 m N1
it amico : 1 g1 m N6
it amica : 2 g2 m N7

concept partner.n.romantic 7 S1;2
nl vriend : 1 g4 m N1
nl vriendin : 2 g4 m N2
nl partner : 1/2 g4 m N6
en boyfriend : 1 m N1
en girlfriend : 2 m N1
en partner : 1/2 m N1
fr petit ami : 1 g1 m N53
fr petite amie : 2 g2 m N53
fr copain : 1 g1 l1 m N1
fr copine : 2 g2 l1 m N1
de Freund : 1 g1 m N1
de Freundin : 2 g2 m N6
de Partner : 1 g1 m N8
de Partnerin : 2 g2 m N6
es novio : 1 g1 m N1
es novia : 2 g2 m N1
es pareja : 1/2 g2 m N1
it ragazzo : 1 g1 m N1
it ragazza : 2 g2 m N2
it fidanzato : 1 g1 m N1
it fidanzata : 2 g2 m N2

concept family.n 7 25 S*
nl familie : 1/2 g4 m N6
nl gezin : 2/1b g3 m N2
en family : 1/2 m N3
fr famille : 1/2 g2 m N1
de Familie : 1/2 g2 m N4
es familia : 1/2 g2 m N1
it famiglia : 1/2 g2 m N2

concept parent.n 7 25 S*
nl ouder : 1 g4 m N6
en parent : 1 m N1
fr parent : 1 g1 m N1
de Elternteil : 1 g3 m N1
de Eltern : 1 n1 m N19
es padres : 1 g1 n1 m N8
it genitore : 1 g1 m N3

concept father.n 7 25 S*
nl vader : 1 g4 m N6
nl pa : 1 g4 l1 m N7
nl papa : 1 g4 l1 m N7
en father : 1 m N1
en dad : 1 l1 m N1
fr père : 1 g1 m N1
fr papa : 1 g1 l1 m N1
de Vater : 1 g1 m N9
de Papa : 1 g1 l1 m N7
es padre : 1 g1 m N1
es papá : 1 g1 l1 m N1
it padre : 1 g1 m N3
it papà : 1 g1 l1 m N4

concept mother.n 7 25 S*
nl moeder : 1 g4 m N6
nl ma : 1 g4 l1 m N7
nl mama : 1 g4 l1 m N7
en mother : 1 m N1
en mum : 1 l1 k2 m N1
en mom : 1 l1 k3 m N1
fr mère : 1 g2 m N1
fr maman : 1 g2 l1 m N1
de Mutter : 1 g2 m N9
de Mama : 1 g2 l1 m N7
de Mutti : 1 g2 l1 m N7
es madre : 1 g2 m N1
es mamá : 1 g2 l1 m N1
it madre : 1 g2 m N3
it mamma : 1 g2 l1 m N2

concept son.n 7 25
nl zoon : 1 g4 m N3
en son : 1 m N1
fr fils : 1 g1 m N2
de Sohn : 1 g1 m N2
es hijo : 1 g1 m N1
it figlio : 1 g1 m N10

concept daughter.n 7 25
nl dochter : 1 g4 m N6
en daughter : 1 m N1
fr fille : 1 g2 m N1
de Tochter : 1 g2 m N9
es hija : 1 g2 m N1
it figlia : 1 g2 m N2

concept brother.n 7 25
nl broer : 1 g4 m N6
en brother : 1 m N1
fr frère : 1 g1 m N1
de Bruder : 1 g1 m N9
es hermano : 1 g1 m N1
it fratello : 1 g1 m N1

concept sister.n 7 25 S*
nl zus : 1 g4 m N2
nl zuster : 1 g4 m N6
en sister : 1 m N1
fr soeur : 1 g2 m N1
de Schwester : 1 g2 m N4
es hermana : 1 g2 m N1
it sorella : 1 g2 m N2

concept grandfather.n 7 25 S*
nl grootvader : 1 g4 m N6
nl opa : 1 g4 l1 m N7
en grandfather : 1 m N1
en grandpa : 1 l1 m N1
fr grand-père : 1 g1 m N53
fr papi : 1 g1 l1 m N1
de Großvater : 1 g1 m N9
de Opa : 1 g1 l1 m N7
es abuelo : 1 g1 m N1
it nonno : 1 g1 m N1

concept grandmother.n 7 25 S*
nl grootmoeder : 1 g4 m N6
nl oma : 1 g4 l1 m N7
en grandmother : 1 m N1
en grandma : 1 l1 m N1
fr grand-mère : 1 g2 m N53
fr mamie : 1 g2 l1 m N1
de Großmutter : 1 g2 m N9
de Oma : 1 g2 l1 m N7
es abuela : 1 g2 m N1
it nonna : 1 g2 m N2

concept grandchild.n 7 25 S1;2
nl kleinkind : 1/2 g3 m N8
nl kleinzoon : 1 g4 m N3
nl kleindochter : 2 g4 m N6
en grandchild : 1/2 m N5!51
en grandson : 1 m N1
en granddaughter : 2 m N1
fr petit-enfant : 1/2 g1 m N53
fr petit-fils : 1 g1 m N53
fr petite-fille : 2 g2 m N53
de Enkelkind : 1/2 g3 m N3
de Enkel : 1 g1 m N8
de Enkelin : 2 g2 m N6
es nieto : 1 g1 m N1
es nieta : 2 g2 m N1
it nipote : 1/2 g6 m N3

concept uncle.n 7 25
nl oom : 1 g4 m N6
en uncle : 1 m N1
fr oncle : 1 g1 m N1
de Onkel : 1 g1 m N8
es tío : 1 g1 m N1
it zio : 1 g1 m N11

concept aunt.n 7 25
nl tante : 1 g4 m N6
en aunt : 1 m N1
fr tante : 1 g2 m N1
de Tante : 1 g2 m N4
es tía : 1 g2 m N1
it zia : 1 g2 m N2

concept nephew.n 7 25
nl neef : 1 g4 m N4
en nephew : 1 m N1
fr neveu : 1 g1 m N4
de Neffe : 1 g1 m N10
es sobrino : 1 g1 m N1
it nipote : 1 g1 m N3

concept niece.n 7 25
nl nicht : 1 g4 m N1
en niece : 1 m N1
fr nièce : 1 g2 m N1
de Nichte : 1 g2 m N4
es sobrina : 1 g2 m N1
it nipote : 1 g2 m N3

concept cousin.n 7 25 S1;2
nl neef : 1 g4 m N4
nl nicht : 2 g4 m N1
en cousin : 1/2 m N1
fr cousin : 1 g1 m N1
fr cousine : 2 g2 m N1
de Cousin : 1 g1 m N7
de Vetter : 1 g1 m N4
de Cousine : 2 g2 m N4
es primo : 1 g1 m N1
es prima : 2 g2 m N1
it cugino : 1 g1 m N1
it cugina : 2 g2 m N2

concept husband.n 7 25 S*
nl man : 1 g4 m N2
nl echtgenoot : 1 g4 l2 m N3
en husband : 1 m N1
fr mari : 1 g1 m N1
fr époux : 1 g1 l2 m N2
de Mann : 1 g1 m N3
de Ehemann : 1 g1 m N3
es marido : 1 g1 m N1
es esposo : 1 g1 m N1
it marito : 1 g1 m N1

concept wife.n 7 25 S*
nl vrouw : 1 g4 m N1
nl echtgenote : 1 g4 l2 m N1
en wife : 1 m N4
fr femme : 1 g2 m N1
fr épouse : 1 g2 l2 m N1
de Frau : 1 g2 m N5
de Ehefrau : 1 g2 m N5
es mujer : 1 g2 m N2
es esposa : 1 g2 m N1
it moglie : 1 g2 m N52

concept neighbour.n 7 S1;2
nl buur : 1/2 g4 m N3
nl buurman : 1 g4 m N2
nl buurvrouw : 2 g4 m N1
en neighbour : 1/2 k2 m N1
en neighbor : 1/2 k3 m N1
fr voisin : 1 g1 m N1
fr voisine : 2 g2 m N1
de Nachbar : 1 g1 m N10
de Nachbarin : 2 g2 m N6
es vecino : 1 g1 m N1
es vecina : 2 g2 m N1
it vicino : 1 g1 m N1
it vicina : 2 g2 m N2

concept guest.n 7 S1;2
nl gast : 1/2 g4 m N1
en guest : 1/2 m N1
fr invité : 1 g1 m N1
fr invitée : 2 g2 m N1
de Gast : 1/2 g1 m N2
es invitado : 1 g1 m N1
es invitada : 2 g2 m N1
es huésped : 1/2 g6 m N2
it ospite : 1/2 g6 m N3
it invitato : 1 g1 m N1
it invitata : 2 g2 m N2

# 1: a man (polite word); 2: the title and form of address.
concept gentleman.n 7
nl heer : 1/2b g4 m N3
nl meneer : 2/1b g4 m N3
nl mijnheer : 2/1b g4 l2 m N3
en gentleman : 1 m N50
en sir : 2/1b m N1
en Mr : 2/1b m N0
fr monsieur : 1/2 g1 m N51
de Herr : 1/2 g1 m N12
es señor : 1/2 g1 m N2
es caballero : 1 g1 m N1
it signore : 1/2 g1 m N3

concept lady.n 7
nl dame : 1/2b g4 m N6
nl mevrouw : 2/1b g4 m N1
en lady : 1 m N3
en madam : 2/1b m N1
en Mrs : 2/1b m N0
fr dame : 1 g2 m N1
fr madame : 2/1b g2 m N52
de Dame : 1/2b g2 m N4
de Frau : 2/1b g2 m N5
es señora : 1/2 g2 m N1
es dama : 1 g2 m N1
it signora : 1/2 g2 m N2

concept name.n 7
nl naam : 1 g4 m N3
en name : 1 m N1
fr nom : 1 g1 m N1
de Name : 1 g1 m N13
es nombre : 1 g1 m N1
it nome : 1 g1 m N3

concept first_name.n 7
nl voornaam : 1 g4 m N3
en first name : 1 m N2x1
fr prénom : 1 g1 m N1
de Vorname : 1 g1 m N13
es nombre de pila : 1 g1 m N1x1
es nombre : 1b g1 m N1
it nome di battesimo : 1 g1 m N1x3
it nome : 1b g1 m N3

concept surname.n 7 S*
nl achternaam : 1 g4 m N3
nl familienaam : 1 g4 m N3
en surname : 1 m N1
en last name : 1 m N2x1
fr nom de famille : 1 g1 m N1x1
de Nachname : 1 g1 m N13
de Familienname : 1 g1 m N13
es apellido : 1 g1 m N1
it cognome : 1 g1 m N3

concept age.n 7
nl leeftijd : 1 g4 m N1
en age : 1 m N1
fr âge : 1 g1 m N1
de Alter : 1 g3 m N8
es edad : 1 g2 m N2
it età : 1 g2 m N4

concept life.n 7
nl leven : 1 g3 m N6
en life : 1 m N4
fr vie : 1 g2 m N1
de Leben : 1 g3 m N8
es vida : 1 g2 m N1
it vita : 1 g2 m N2

concept birth.n 7
nl geboorte : 1 g4 m N1,N6
en birth : 1 m N1
fr naissance : 1 g2 m N1
de Geburt : 1 g2 m N5
es nacimiento : 1 g1 m N1
it nascita : 1 g2 m N2

concept death.n 7 S*
nl dood : 1 g4 m N0
nl overlijden : 1 g3 l2 m N0
en death : 1 m N1
fr mort : 1 g2 m N1
fr décès : 1 g1 l2 m N2
de Tod : 1 g1 m N1
es muerte : 1 g2 m N1
it morte : 1 g2 m N3

concept birthday.n 7 14
nl verjaardag : 1 g4 m N1
en birthday : 1 m N1
fr anniversaire : 1 g1 m N1
de Geburtstag : 1 g1 m N1
es cumpleaños : 1 g1 m N6
it compleanno : 1 g1 m N1

concept wedding.n 7 S*
nl bruiloft : 1 g4 m N1
nl huwelijk : 1b g3 m N1
en wedding : 1 m N1
fr mariage : 1 g1 m N1
fr noces : 1 g2 n1 m N6
de Hochzeit : 1 g2 m N5
es boda : 1 g2 m N1
it matrimonio : 1 g1 m N10
it nozze : 1 g2 n1 m N16

concept marriage.n 7 19
nl huwelijk : 1 g3 m N1
en marriage : 1 m N1
fr mariage : 1 g1 m N1
de Ehe : 1 g2 m N4
es matrimonio : 1 g1 m N1
it matrimonio : 1 g1 m N10

concept love.n 7 30
nl liefde : 1 g4 m N6
en love : 1 m N1
fr amour : 1 g1 m N1
de Liebe : 1 g2 m N4
es amor : 1 g1 m N2
it amore : 1 g1 m N3

concept people.n 7 S*
nl mensen : 1 n1 m N12
nl lui : 1 n1 l1 m N12
en people : 1 n1 m N6
fr gens : 1 g1 n1 m N6
de Leute : 1 n1 m N19
es gente : 1 g2 m N0
it gente : 1 g2 m N0

concept king.n 7 24
nl koning : 1 g4 m N1
en king : 1 m N1
fr roi : 1 g1 m N1
de König : 1 g1 m N1
es rey : 1 g1 m N2
it re : 1 g1 m N4

concept queen.n 7 24
nl koningin : 1 g4 m N2
en queen : 1 m N1
fr reine : 1 g2 m N1
de Königin : 1 g2 m N6
es reina : 1 g2 m N1
it regina : 1 g2 m N2

concept adult.n 7 S1;2
nl volwassene : 1/2 g4 m N1
en adult : 1/2 m N1
en grown-up : 1/2 l1 m N1
fr adulte : 1/2 g6 m N1
de Erwachsene : 1 g1 m N16 | 2 g2 m N116
es adulto : 1 g1 m N1
es adulta : 2 g2 m N1
it adulto : 1 g1 m N1
it adulta : 2 g2 m N2

concept enemy.n 7 S1;2
nl vijand : 1/2 g4 m N1
en enemy : 1/2 m N3
fr ennemi : 1 g1 m N1
fr ennemie : 2 g2 m N1
de Feind : 1 g1 m N1
de Feindin : 2 g2 m N6
es enemigo : 1 g1 m N1
es enemiga : 2 g2 m N1
it nemico : 1 g1 m N6
it nemica : 2 g2 m N7

concept thief.n 7 19 S1;2
nl dief : 1/2 g4 m N4
en thief : 1/2 m N4
fr voleur : 1 g1 m N1
fr voleuse : 2 g2 m N1
de Dieb : 1 g1 m N1
de Diebin : 2 g2 m N6
es ladrón : 1 g1 m N4
es ladrona : 2 g2 m N1
it ladro : 1 g1 m N1
it ladra : 2 g2 m N2

concept tourist.n 7 10 S1;2
nl toerist : 1 g4 m N1
nl toeriste : 2 g4 m N1
en tourist : 1/2 m N1
fr touriste : 1/2 g6 m N1
de Tourist : 1 g1 m N11
de Touristin : 2 g2 m N6
es turista : 1/2 g6 m N1
it turista : 1/2 g6 m N13

concept colleague.n 7 13 S1;2
nl collega : 1/2 g4 m N7
en colleague : 1/2 m N1
fr collègue : 1/2 g6 m N1
de Kollege : 1 g1 m N10
de Kollegin : 2 g2 m N6
es colega : 1/2 g6 m N1
it collega : 1/2 g6 m N13

concept customer.n 7 S1;2
nl klant : 1/2 g4 m N1
en customer : 1/2 m N1
en client : 1/2 m N1
fr client : 1 g1 m N1
fr cliente : 2 g2 m N1
de Kunde : 1 g1 m N10
de Kundin : 2 g2 m N6
es cliente : 1/2 g6 m N1
it cliente : 1/2 g6 m N3

concept patient.n 7 2 S1;2
nl patiënt : 1/2 g4 m N1
en patient : 1/2 m N1
fr patient : 1 g1 m N1
fr patiente : 2 g2 m N1
de Patient : 1 g1 m N11
de Patientin : 2 g2 m N6
es paciente : 1/2 g6 m N1
it paziente : 1/2 g6 m N3

concept owner.n 7 S1;2
nl eigenaar : 1/2 g4 m N6,N3
en owner : 1/2 m N1
fr propriétaire : 1/2 g6 m N1
de Besitzer : 1 g1 m N8
de Besitzerin : 2 g2 m N6
de Eigentümer : 1 g1 m N8
de Eigentümerin : 2 g2 m N6
es propietario : 1 g1 m N1
es propietaria : 2 g2 m N1
es dueño : 1 g1 m N1
es dueña : 2 g2 m N1
it proprietario : 1 g1 m N10
it proprietaria : 2 g2 m N2
it padrone : 1 g1 m N3
it padrona : 2 g2 m N2

# Professions.

concept teacher.n 7 12 S1;2
nl leraar : 1 g4 m N3
nl lerares : 2 g4 m N2
nl docent : 1/2 g4 m N1
en teacher : 1/2 m N1
fr professeur : 1/2 g1 m N1
fr enseignant : 1 g1 m N1
fr enseignante : 2 g2 m N1
de Lehrer : 1 g1 m N8
de Lehrerin : 2 g2 m N6
es profesor : 1 g1 m N2
es profesora : 2 g2 m N1
es maestro : 1 g1 m N1
es maestra : 2 g2 m N1
it insegnante : 1/2 g6 m N3
it professore : 1 g1 m N3
it professoressa : 2 g2 m N2
it maestro : 1 g1 m N1
it maestra : 2 g2 m N2

concept student.n 7 12 S1;2
nl student : 1 g4 m N1
nl studente : 2 g4 m N6
en student : 1/2 m N1
fr étudiant : 1 g1 m N1
fr étudiante : 2 g2 m N1
de Student : 1 g1 m N11
de Studentin : 2 g2 m N6
es estudiante : 1/2 g6 m N1
it studente : 1 g1 m N3
it studentessa : 2 g2 m N2

concept pupil.n 7 12 S1;2
nl leerling : 1/2 g4 m N1
nl scholier : 1/2 g4 m N1
en pupil : 1/2 m N1
fr élève : 1/2 g6 m N1
fr écolier : 1 g1 m N1
fr écolière : 2 g2 m N1
de Schüler : 1 g1 m N8
de Schülerin : 2 g2 m N6
es alumno : 1 g1 m N1
es alumna : 2 g2 m N1
it alunno : 1 g1 m N1
it alunna : 2 g2 m N2
it scolaro : 1 g1 m N1
it scolara : 2 g2 m N2

concept doctor.n 7 2 S1;2
nl arts : 1/2 g4 m N1
nl dokter : 1/2 g4 m N6
en doctor : 1/2 m N1
en physician : 1/2 l2 m N1
fr médecin : 1/2 g1 m N1
fr docteur : 1/2 g1 m N1
de Arzt : 1 g1 m N2
de Ärztin : 2 g2 m N6
de Doktor : 1 g1 m N5
es médico : 1 g1 m N1
es médica : 2 g2 m N1
es doctor : 1 g1 m N2
es doctora : 2 g2 m N1
it medico : 1/2 g1 m N6
it dottore : 1 g1 m N3
it dottoressa : 2 g2 m N2

concept nurse.n 7 2 S1;2
nl verpleegkundige : 1/2 g4 m N1
nl verpleger : 1 g4 m N6
nl verpleegster : 2 g4 m N6
nl zuster : 2 g4 l1 m N6
en nurse : 1/2 m N1
fr infirmier : 1 g1 m N1
fr infirmière : 2 g2 m N1
de Krankenpfleger : 1 g1 m N8
de Krankenschwester : 2 g2 m N4
es enfermero : 1 g1 m N1
es enfermera : 2 g2 m N1
it infermiere : 1 g1 m N3
it infermiera : 2 g2 m N2

concept police_officer.n 7 19 S1;2
nl politieagent : 1/2 g4 m N1
nl agent : 1/2 g4 m N1
en police officer : 1/2 m N2x1
en policeman : 1 m N50
en policewoman : 2 m N50
fr policier : 1/2 g1 m N1
fr agent de police : 1/2 g1 m N1x1
de Polizist : 1 g1 m N11
de Polizistin : 2 g2 m N6
es policía : 1/2 g6 m N1
it poliziotto : 1 g1 m N1
it poliziotta : 2 g2 m N2
it agente : 1/2 g6 m N3

concept cook.n 7 3 S1;2
nl kok : 1/2 g4 m N6
en cook : 1/2 m N1
en chef : 1/2 m N1
fr cuisinier : 1 g1 m N1
fr cuisinière : 2 g2 m N1
fr chef : 1/2 g1 m N1
de Koch : 1 g1 m N2
de Köchin : 2 g2 m N6
es cocinero : 1 g1 m N1
es cocinera : 2 g2 m N1
it cuoco : 1 g1 m N5
it cuoca : 2 g2 m N7

concept baker.n 7 S1;2
nl bakker : 1/2 g4 m N6
en baker : 1/2 m N1
fr boulanger : 1 g1 m N1
fr boulangère : 2 g2 m N1
de Bäcker : 1 g1 m N8
de Bäckerin : 2 g2 m N6
es panadero : 1 g1 m N1
es panadera : 2 g2 m N1
it fornaio : 1 g1 m N10
it fornaia : 2 g2 m N2
it panettiere : 1 g1 m N3
it panettiera : 2 g2 m N2

concept butcher.n 7 S1;2
nl slager : 1/2 g4 m N6
nl beenhouwer : 1/2 g4 k1 m N6
en butcher : 1/2 m N1
fr boucher : 1 g1 m N1
fr bouchère : 2 g2 m N1
de Metzger : 1 g1 k10 m N8
de Metzgerin : 2 g2 k10 m N6
de Fleischer : 1 g1 k9 m N8
de Fleischerin : 2 g2 k9 m N6
es carnicero : 1 g1 m N1
es carnicera : 2 g2 m N1
it macellaio : 1 g1 m N10
it macellaia : 2 g2 m N2

concept farmer.n 7 13 S1;2
nl boer : 1 g4 m N1
nl boerin : 2 g4 m N2
nl landbouwer : 1/2 g4 l2 m N6
en farmer : 1/2 m N1
fr agriculteur : 1 g1 m N1
fr agricultrice : 2 g2 m N1
fr paysan : 1 g1 m N1
fr paysanne : 2 g2 m N1
de Bauer : 1 g1 m N10
de Bäuerin : 2 g2 m N6
de Landwirt : 1 g1 m N1
de Landwirtin : 2 g2 m N6
es agricultor : 1 g1 m N2
es agricultora : 2 g2 m N1
es campesino : 1 g1 m N1
es campesina : 2 g2 m N1
it contadino : 1 g1 m N1
it contadina : 2 g2 m N2
it agricoltore : 1 g1 m N3
it agricoltrice : 2 g2 m N3

concept worker.n 7 13 S1;2
nl arbeider : 1/2 g4 m N6
en worker : 1/2 m N1
fr ouvrier : 1 g1 m N1
fr ouvrière : 2 g2 m N1
fr travailleur : 1 g1 m N1
fr travailleuse : 2 g2 m N1
de Arbeiter : 1 g1 m N8
de Arbeiterin : 2 g2 m N6
es trabajador : 1 g1 m N2
es trabajadora : 2 g2 m N1
es obrero : 1 g1 m N1
es obrera : 2 g2 m N1
it operaio : 1 g1 m N10
it operaia : 2 g2 m N2
it lavoratore : 1 g1 m N3
it lavoratrice : 2 g2 m N3

concept employee.n 7 13 S1;2
nl werknemer : 1/2 g4 m N6
nl medewerker : 1/2 g4 m N6
en employee : 1/2 m N1
fr employé : 1 g1 m N1
fr employée : 2 g2 m N1
fr salarié : 1 g1 m N1
fr salariée : 2 g2 m N1
de Angestellte : 1 g1 m N16 | 2 g2 m N116
de Mitarbeiter : 1 g1 m N8
de Mitarbeiterin : 2 g2 m N6
de Arbeitnehmer : 1 g1 m N8
de Arbeitnehmerin : 2 g2 m N6
es empleado : 1 g1 m N1
es empleada : 2 g2 m N1
it impiegato : 1 g1 m N1
it impiegata : 2 g2 m N2
it dipendente : 1/2 g6 m N3

concept boss.n 7 13 S1;2
nl baas : 1/2 g4 m N5
nl chef : 1/2 g4 m N6
en boss : 1/2 m N2
fr patron : 1 g1 m N1
fr patronne : 2 g2 m N1
fr chef : 1/2 g1 m N1
de Chef : 1 g1 m N7
de Chefin : 2 g2 m N6
es jefe : 1 g1 m N1
es jefa : 2 g2 m N1
it capo : 1/2 g1 m N1

concept seller.n 7 13 S1;2
nl verkoper : 1 g4 m N6
nl verkoopster : 2 g4 m N6
en shop assistant : 1/2 k2 m N2x1
en salesman : 1 m N50
en saleswoman : 2 m N50
fr vendeur : 1 g1 m N1
fr vendeuse : 2 g2 m N1
de Verkäufer : 1 g1 m N8
de Verkäuferin : 2 g2 m N6
es vendedor : 1 g1 m N2
es vendedora : 2 g2 m N1
es dependiente : 1 g1 m N1
es dependienta : 2 g2 m N1
it commesso : 1 g1 m N1
it commessa : 2 g2 m N2
it venditore : 1 g1 m N3
it venditrice : 2 g2 m N3

concept driver.n 7 10 S1;2
nl chauffeur : 1/2 g4 m N6
nl bestuurder : 1/2 g4 m N6
en driver : 1/2 m N1
fr chauffeur : 1 g1 m N1
fr conducteur : 1 g1 m N1
fr conductrice : 2 g2 m N1
de Fahrer : 1 g1 m N8
de Fahrerin : 2 g2 m N6
es conductor : 1 g1 m N2
es conductora : 2 g2 m N1
it autista : 1/2 g6 m N13
it conducente : 1/2 g6 m N3

concept soldier.n 7 S*
nl soldaat : 1 g4 m N3
nl militair : 1 g4 m N1
en soldier : 1 m N1
fr soldat : 1 g1 m N1
fr militaire : 1 g1 m N1
de Soldat : 1 g1 m N11
es soldado : 1 g6 m N1
it soldato : 1 g1 m N1
it militare : 1 g1 m N3

concept writer.n 7 21 S1;2
nl schrijver : 1 g4 m N6
nl schrijfster : 2 g4 m N6
nl auteur : 1/2 g4 m N6
en writer : 1/2 m N1
en author : 1/2 m N1
fr écrivain : 1/2 g1 m N1
fr auteur : 1/2 g1 m N1
de Schriftsteller : 1 g1 m N8
de Schriftstellerin : 2 g2 m N6
de Autor : 1 g1 m N5
de Autorin : 2 g2 m N6
es escritor : 1 g1 m N2
es escritora : 2 g2 m N1
es autor : 1 g1 m N2
es autora : 2 g2 m N1
it scrittore : 1 g1 m N3
it scrittrice : 2 g2 m N3
it autore : 1 g1 m N3
it autrice : 2 g2 m N3

concept artist.n 7 21 S1;2
nl kunstenaar : 1 g4 m N6
nl kunstenares : 2 g4 m N2
en artist : 1/2 m N1
fr artiste : 1/2 g6 m N1
de Künstler : 1 g1 m N8
de Künstlerin : 2 g2 m N6
es artista : 1/2 g6 m N1
it artista : 1/2 g6 m N13

concept singer.n 7 16 S1;2
nl zanger : 1 g4 m N6
nl zangeres : 2 g4 m N2
en singer : 1/2 m N1
fr chanteur : 1 g1 m N1
fr chanteuse : 2 g2 m N1
de Sänger : 1 g1 m N8
de Sängerin : 2 g2 m N6
es cantante : 1/2 g6 m N1
it cantante : 1/2 g6 m N3

concept actor.n 7 21 S1;2
nl acteur : 1 g4 m N6
nl actrice : 2 g4 m N6
nl toneelspeler : 1 g4 m N6
nl toneelspeelster : 2 g4 m N6
en actor : 1/2 m N1
en actress : 2 m N2
fr acteur : 1 g1 m N1
fr actrice : 2 g2 m N1
fr comédien : 1 g1 m N1
fr comédienne : 2 g2 m N1
de Schauspieler : 1 g1 m N8
de Schauspielerin : 2 g2 m N6
es actor : 1 g1 m N2
es actriz : 2 g2 m N3
it attore : 1 g1 m N3
it attrice : 2 g2 m N3

concept musician.n 7 16 S1;2
nl muzikant : 1/2 g4 m N1
en musician : 1/2 m N1
fr musicien : 1 g1 m N1
fr musicienne : 2 g2 m N1
de Musiker : 1 g1 m N8
de Musikerin : 2 g2 m N6
es músico : 1 g1 m N1
es música : 2 g2 m N1
it musicista : 1/2 g6 m N13

concept engineer.n 7 18 S1;2
nl ingenieur : 1/2 g4 m N6
en engineer : 1/2 m N1
fr ingénieur : 1/2 g1 m N1
de Ingenieur : 1 g1 m N1
de Ingenieurin : 2 g2 m N6
es ingeniero : 1 g1 m N1
es ingeniera : 2 g2 m N1
it ingegnere : 1/2 g6 m N3

concept waiter.n 7 3 S1;2
nl ober : 1 g4 m N6
nl kelner : 1 g4 m N6
nl serveerster : 2 g4 m N6
en waiter : 1 m N1
en waitress : 2 m N2
fr serveur : 1 g1 m N1
fr serveuse : 2 g2 m N1
de Kellner : 1 g1 m N8
de Kellnerin : 2 g2 m N6
de Ober : 1 g1 m N8
es camarero : 1 g1 m N1
es camarera : 2 g2 m N1
es mesero : 1 g1 k6 m N1
es mesera : 2 g2 k6 m N1
it cameriere : 1 g1 m N3
it cameriera : 2 g2 m N2

concept postman.n 7 17 S*
nl postbode : 1 g4 m N6
en postman : 1 k2 m N50
en mailman : 1 k3 m N50
fr facteur : 1 g1 m N1
de Briefträger : 1 g1 m N8
de Postbote : 1 g1 m N10
es cartero : 1 g1 m N1
it postino : 1 g1 m N1

concept firefighter.n 7 S*
nl brandweerman : 1 g4 m N2
en firefighter : 1 m N1
en fireman : 1 m N50
fr pompier : 1 g1 m N1
de Feuerwehrmann : 1 g1 m N3
es bombero : 1 g1 m N1
it pompiere : 1 g1 m N3
it vigile del fuoco : 1 g1 m N1x3

concept painter.n.art 7 21 S1;2
nl schilder : 1/2 g4 m N6
nl kunstschilder : 1/2 g4 m N6
en painter : 1/2 m N1
fr peintre : 1/2 g6 m N1
de Maler : 1 g1 m N8
de Malerin : 2 g2 m N6
es pintor : 1 g1 m N2
es pintora : 2 g2 m N1
it pittore : 1 g1 m N3
it pittrice : 2 g2 m N3

concept painter.n.house 7 13 S*
nl schilder : 1 g4 m N6
nl huisschilder : 1 g4 m N6
en painter : 1 m N1
en decorator : 1 k2 m N1
fr peintre : 1 g6 m N1
de Maler : 1 g1 m N8
de Anstreicher : 1 g1 m N8
es pintor : 1 g1 m N2
it imbianchino : 1 g1 m N1

concept priest.n 7 20 S*
nl priester : 1 g4 m N6
en priest : 1 m N1
fr prêtre : 1 g1 m N1
de Priester : 1 g1 m N8
es sacerdote : 1 g1 m N1
es cura : 1 g1 m N1
it prete : 1 g1 m N3
it sacerdote : 1 g1 m N3

concept lawyer.n 7 19 S1;2
nl advocaat : 1/2 g4 m N3
en lawyer : 1/2 m N1
en attorney : 1/2 k3 m N1
fr avocat : 1 g1 m N1
fr avocate : 2 g2 m N1
de Anwalt : 1 g1 m N2
de Anwältin : 2 g2 m N6
de Rechtsanwalt : 1 g1 m N2
de Rechtsanwältin : 2 g2 m N6
es abogado : 1 g1 m N1
es abogada : 2 g2 m N1
it avvocato : 1/2 g1 m N1
it avvocatessa : 2 g2 m N2

concept dentist.n 7 2 S1;2
nl tandarts : 1/2 g4 m N1
en dentist : 1/2 m N1
fr dentiste : 1/2 g6 m N1
de Zahnarzt : 1 g1 m N2
de Zahnärztin : 2 g2 m N6
es dentista : 1/2 g6 m N1
it dentista : 1/2 g6 m N13

concept secretary.n 7 13 S1;2
nl secretaris : 1 g4 m N2
nl secretaresse : 2 g4 m N6
en secretary : 1/2 m N3
fr secrétaire : 1/2 g6 m N1
de Sekretär : 1 g1 m N1
de Sekretärin : 2 g2 m N6
es secretario : 1 g1 m N1
es secretaria : 2 g2 m N1
it segretario : 1 g1 m N10
it segretaria : 2 g2 m N2

concept pilot.n 7 10 S1;2
nl piloot : 1/2 g4 m N3
en pilot : 1/2 m N1
fr pilote : 1/2 g6 m N1
de Pilot : 1 g1 m N11
de Pilotin : 2 g2 m N6
es piloto : 1/2 g6 m N1
it pilota : 1/2 g6 m N13

concept journalist.n 7 17 S1;2
nl journalist : 1 g4 m N1
nl journaliste : 2 g4 m N6,N1
en journalist : 1/2 m N1
fr journaliste : 1/2 g6 m N1
de Journalist : 1 g1 m N11
de Journalistin : 2 g2 m N6
es periodista : 1/2 g6 m N1
it giornalista : 1/2 g6 m N13

concept hairdresser.n 7 S1;2
nl kapper : 1 g4 m N6
nl kapster : 2 g4 m N6
en hairdresser : 1/2 m N1
fr coiffeur : 1 g1 m N1
fr coiffeuse : 2 g2 m N1
de Friseur : 1 g1 m N1
de Friseurin : 2 g2 m N6
es peluquero : 1 g1 m N1
es peluquera : 2 g2 m N1
it parrucchiere : 1 g1 m N3
it parrucchiera : 2 g2 m N2
