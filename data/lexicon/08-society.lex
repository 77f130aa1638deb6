# Quilvera demo lexicon: work, money, school, communication, leisure, abstract nouns.

concept work.n 7 13 S*
nl werk : 1 g3 m N0
nl arbeid : 1 g4 l2 m N0
en work : 1 n2 m N0
en labour : 1 k2 l2 m N0
fr travail : 1 g1 m N5
de Arbeit : 1 g2 m N5
es trabajo : 1 g1 m N1
it lavoro : 1 g1 m N1

concept job.n 7 13 S*
nl baan : 1 g4 m N3
nl job : 1 g4 l1 m N6
en job : 1 m N1
fr emploi : 1 g1 m N1
fr poste : 1b g1 m N1
fr boulot : 1 g1 l1 m N1
de Stelle : 1 g2 m N4
de Job : 1 g1 l1 m N7
de Arbeitsplatz : 1b g1 m N2
es empleo : 1 g1 m N1
es trabajo : 1 g1 m N1
es puesto : 1b g1 m N1
it posto di lavoro : 1 g1 m N1x1
it impiego : 1 g1 m N5
it lavoro : 1 g1 m N1

concept profession.n 7 13 S*
nl beroep : 1 g3 m N1
nl vak : 1b g3 m N2
en profession : 1 m N1
en occupation : 1 m N1
fr profession : 1 g2 m N1
fr métier : 1 g1 m N1
de Beruf : 1 g1 m N1
es profesión : 1 g2 m N4
es oficio : 1b g1 m N1
it professione : 1 g2 m N3
it mestiere : 1 g1 m N3

concept company.n 7 13 S*
nl bedrijf : 1 g3 m N4
nl firma : 1 g4 m N7
nl onderneming : 1 g4 l2 m N1
en company : 1 m N3
en firm : 1 m N1
en business : 1b m N2
fr entreprise : 1 g2 m N1
fr société : 1 g2 m N1
fr firme : 1 g2 m N1
de Firma : 1 g2 m N15
de Unternehmen : 1 g3 m N8
de Betrieb : 1 g1 m N1
es empresa : 1 g2 m N1
es compañía : 1 g2 m N1
it ditta : 1 g2 m N2
it azienda : 1 g2 m N2
it impresa : 1 g2 m N2
it società : 1 g2 m N4

concept meeting.n 7 13 S*
nl vergadering : 1 g4 m N1
nl bijeenkomst : 1 g4 m N1
en meeting : 1 m N1
fr réunion : 1 g2 m N1
de Besprechung : 1 g2 m N5
de Sitzung : 1 g2 m N5
de Treffen : 1b g3 m N8
es reunión : 1 g2 m N4
it riunione : 1 g2 m N3

concept appointment.n 7 S*
nl afspraak : 1 g4 m N3
en appointment : 1 m N1
en date : 1b m N1
fr rendez-vous : 1 g1 m N2
de Termin : 1 g1 m N1
de Verabredung : 1b g2 m N5
es cita : 1 g2 m N1
it appuntamento : 1 g1 m N1

# Money.

concept money.n 7 11 S*
nl geld : 1 g3 m N0
en money : 1 n2 m N0
fr argent : 1 g1 m N0
fr sous : 1 g1 n1 l1 m N6
de Geld : 1 g3 m N0
es dinero : 1 g1 m N0
es plata : 1 g2 k6 l1 m N0
it soldi : 1 g1 n1 m N16
it denaro : 1 g1 m N0

concept price.n 7 11
nl prijs : 1 g4 m N5
en price : 1 m N1
fr prix : 1 g1 m N2
de Preis : 1 g1 m N1
es precio : 1 g1 m N1
it prezzo : 1 g1 m N1

concept prize.n 7
nl prijs : 1 g4 m N5
en prize : 1 m N1
fr prix : 1 g1 m N2
de Preis : 1 g1 m N1
es premio : 1 g1 m N1
it premio : 1 g1 m N10

concept bill.n.payment 7 11 S*
nl rekening : 1 g4 m N1
nl factuur : 1b g4 m N3
en bill : 1 k2 m N1
en check : 1 k3 m N1
en invoice : 1b m N1
fr addition : 1 g2 m N1
fr facture : 1b g2 m N1
de Rechnung : 1 g2 m N5
es cuenta : 1 g2 m N1
es factura : 1b g2 m N1
it conto : 1 g1 m N1
it fattura : 1b g2 m N2

concept account.n.bank 7 11
nl rekening : 1 g4 m N1
en account : 1 m N1
fr compte : 1 g1 m N1
de Konto : 1 g3 m N7
es cuenta : 1 g2 m N1
it conto : 1 g1 m N1

concept coin.n 7 11 S*
nl munt : 1 g4 m N1
nl muntstuk : 1 g3 m N2
en coin : 1 m N1
fr pièce : 1 g2 m N1
fr pièce de monnaie : 1 g2 m N1x1
de Münze : 1 g2 m N4
es moneda : 1 g2 m N1
it moneta : 1 g2 m N2

concept banknote.n 7 11 S*
nl bankbiljet : 1 g3 m N2
nl briefje : 1 g3 l1 m N6
en banknote : 1 k2 m N1
en note : 1 k2 m N1
en bill : 1 k3 m N1
fr billet : 1 g1 m N1
fr billet de banque : 1 g1 m N1x1
de Geldschein : 1 g1 m N1
de Schein : 1 g1 m N1
de Banknote : 1 g2 m N4
es billete : 1 g1 m N1
it banconota : 1 g2 m N2

concept salary.n 7 11 S*
nl salaris : 1 g3 m N2
nl loon : 1 g3 m N3
en salary : 1 m N3
en wage : 1 m N1
en pay : 1 m N0
fr salaire : 1 g1 m N1
de Gehalt : 1 g3 m N3
de Lohn : 1 g1 m N2
es salario : 1 g1 m N1
es sueldo : 1 g1 m N1
it stipendio : 1 g1 m N10
it salario : 1 g1 m N10

# School and books.

concept school.n 7 12 S*
nl school : 1 g4 m N3
en school : 1 m N1
fr école : 1 g2 m N1
de Schule : 1 g2 m N4
es escuela : 1 g2 m N1
es colegio : 1b g1 m N1
it scuola : 1 g2 m N2

concept class.n.school 7 12
nl klas : 1 g4 m N2
en class : 1 m N2
fr classe : 1 g2 m N1
de Klasse : 1 g2 m N4
es clase : 1 g2 m N1
it classe : 1 g2 m N3

concept lesson.n 7 12 S*
nl les : 1 g4 m N2
en lesson : 1 m N1
en class : 1b m N2
fr leçon : 1 g2 m N1
fr cours : 1 g1 m N2
de Lektion : 1 g2 m N5
de Stunde : 1b g2 m N4
de Unterricht : 1b g1 m N0
es lección : 1 g2 m N4
es clase : 1 g2 m N1
it lezione : 1 g2 m N3

concept exam.n 7 12 S*
nl examen : 1 g3 m N6
nl toets : 1b g4 m N1
en exam : 1 m N1
en examination : 1 l2 m N1
en test : 1b m N1
fr examen : 1 g1 m N1
de Prüfung : 1 g2 m N5
es examen : 1 g1 m N5
it esame : 1 g1 m N3

concept university.n 7 12 S*
nl universiteit : 1 g4 m N1
en university : 1 m N3
fr université : 1 g2 m N1
de Universität : 1 g2 m N5
de Uni : 1 g2 l1 m N7
es universidad : 1 g2 m N2
it università : 1 g2 m N4

concept pen.n 7 12 S*
nl pen : 1 g4 m N2
nl balpen : 1b g4 m N2
en pen : 1 m N1
fr stylo : 1 g1 m N1
de Stift : 1 g1 m N1
de Kugelschreiber : 1b g1 m N8
de Füller : 1b g1 m N8
es bolígrafo : 1 g1 m N1
es pluma : 1b g2 m N1
it penna : 1 g2 m N2

concept pencil.n 7 12
nl potlood : 1 g3 m N3
en pencil : 1 m N1
fr crayon : 1 g1 m N1
de Bleistift : 1 g1 m N1
es lápiz : 1 g1 m N3
it matita : 1 g2 m N2

concept paper.n 7 12
nl papier : 1 g3 m N1
en paper : 1 m N1
fr papier : 1 g1 m N1
de Papier : 1 g3 m N1
es papel : 1 g1 m N2
it carta : 1 g2 m N2

concept sheet.n.paper 7 12 S*
nl blad : 1 g3 m N1
nl vel : 1 g3 m N2
en sheet : 1 m N1
fr feuille : 1 g2 m N1
de Blatt : 1 g3 m N3
es hoja : 1 g2 m N1
it foglio : 1 g1 m N10

concept notebook.n 7 12 S*
nl schrift : 1 g3 m N1
nl notitieboekje : 1b g3 m N6
en notebook : 1 m N1
en exercise book : 1 k2 m N2x1
fr cahier : 1 g1 m N1
fr carnet : 1b g1 m N1
de Heft : 1 g3 m N1
de Notizbuch : 1b g3 m N3
es cuaderno : 1 g1 m N1
it quaderno : 1 g1 m N1

concept book.n 7 12
nl boek : 1 g3 m N1
en book : 1 m N1
fr livre : 1 g1 m N1
de Buch : 1 g3 m N3
es libro : 1 g1 m N1
it libro : 1 g1 m N1

concept page.n 7 12 S*
nl bladzijde : 1 g4 m N1
nl pagina : 1 g4 m N7
en page : 1 m N1
fr page : 1 g2 m N1
de Seite : 1 g2 m N4
es página : 1 g2 m N1
it pagina : 1 g2 m N2

concept dictionary.n 7 12
nl woordenboek : 1 g3 m N1
en dictionary : 1 m N3
fr dictionnaire : 1 g1 m N1
de Wörterbuch : 1 g3 m N3
es diccionario : 1 g1 m N1
it dizionario : 1 g1 m N10

concept word.n 7 12 S*
nl woord : 1 g3 m N1
en word : 1 m N1
fr mot : 1 g1 m N1
fr parole : 1b g2 m N1
de Wort : 1 g3 m N3
es palabra : 1 g2 m N1
it parola : 1 g2 m N2

concept sentence.n 7 12 S*
nl zin : 1 g4 m N2
en sentence : 1 m N1
fr phrase : 1 g2 m N1
de Satz : 1 g1 m N2
es frase : 1 g2 m N1
es oración : 1 g2 m N4
it frase : 1 g2 m N3

concept language.n 7 12 S*
nl taal : 1 g4 m N3
en language : 1 m N1
fr langue : 1 g2 m N1
fr langage : 1b g1 m N1
de Sprache : 1 g2 m N4
es idioma : 1 g1 m N1
es lengua : 1 g2 m N1
it lingua : 1 g2 m N2

concept letter.n.mail 7 17
nl brief : 1 g4 m N4
en letter : 1 m N1
fr lettre : 1 g2 m N1
de Brief : 1 g1 m N1
es carta : 1 g2 m N1
it lettera : 1 g2 m N2

concept letter.n.character 7 12
nl letter : 1 g4 m N6
en letter : 1 m N1
fr lettre : 1 g2 m N1
de Buchstabe : 1 g1 m N13
es letra : 1 g2 m N1
it lettera : 1 g2 m N2

concept number.n.numeral 7 22 S*
nl getal : 1 g3 m N2
nl cijfer : 1b g3 m N6
en number : 1 m N1
en figure : 1b m N1
en digit : 1b m N1
fr nombre : 1 g1 m N1
fr chiffre : 1b g1 m N1
de Zahl : 1 g2 m N5
de Ziffer : 1b g2 m N4
es número : 1 g1 m N1
es cifra : 1b g2 m N1
it numero : 1 g1 m N1
it cifra : 1b g2 m N2

concept number.n.label 7
nl nummer : 1 g3 m N6
en number : 1 m N1
fr numéro : 1 g1 m N1
de Nummer : 1 g2 m N4
es número : 1 g1 m N1
it numero : 1 g1 m N1

concept list.n 7 S*
nl lijst : 1 g4 m N1
en list : 1 m N1
fr liste : 1 g2 m N1
de Liste : 1 g2 m N4
es lista : 1 g2 m N1
it lista : 1 g2 m N2
it elenco : 1 g1 m N5

# Communication and media.

concept newspaper.n 7 17 S*
nl krant : 1 g4 m N1
nl dagblad : 1 g3 l2 m N1
en newspaper : 1 m N1
en paper : 1 l1 m N1
fr journal : 1 g1 m N3
de Zeitung : 1 g2 m N5
es periódico : 1 g1 m N1
es diario : 1 g1 m N1
it giornale : 1 g1 m N3
it quotidiano : 1 g1 m N1

concept magazine.n 7 17 S*
nl tijdschrift : 1 g3 m N1
nl blad : 1 g3 l1 m N1
en magazine : 1 m N1
fr magazine : 1 g1 m N1
fr revue : 1 g2 m N1
de Zeitschrift : 1 g2 m N5
de Magazin : 1 g3 m N1
es revista : 1 g2 m N1
it rivista : 1 g2 m N2

concept story.n 7 21 S*
nl verhaal : 1 g3 m N3
en story : 1 m N3
en tale : 1 l5 m N1
fr histoire : 1 g2 m N1
fr récit : 1b g1 m N1
fr conte : 1b g1 m N1
de Geschichte : 1 g2 m N4
de Erzählung : 1b g2 m N5
es historia : 1 g2 m N1
es cuento : 1b g1 m N1
it storia : 1 g2 m N2
it racconto : 1 g1 m N1

concept history.n 7 12
nl geschiedenis : 1 g4 m N2
en history : 1 m N3
fr histoire : 1 g2 m N1
de Geschichte : 1 g2 m N4
es historia : 1 g2 m N1
it storia : 1 g2 m N2

concept news.n 7 17 S*
nl nieuws : 1 g3 m N0
nl bericht : 1b g3 m N1
en news : 1 n2 m N0
fr nouvelles : 1 g2 n1 m N6
fr informations : 1 g2 n1 m N6
de Nachrichten : 1 n1 m N19
de Neuigkeit : 1b g2 m N5
es noticias : 1 g2 n1 m N8
it notizie : 1 g2 n1 m N16

concept message.n 7 17 S*
nl bericht : 1 g3 m N1
nl boodschap : 1 g4 m N2
en message : 1 m N1
fr message : 1 g1 m N1
de Nachricht : 1 g2 m N5
de Botschaft : 1 g2 m N5
es mensaje : 1 g1 m N1
es recado : 1b g1 m N1
it messaggio : 1 g1 m N10

concept information.n 7 17 S*
nl informatie : 1 g4 m N6
en information : 1 n2 m N0
fr information : 1 g2 m N1
fr renseignement : 1 g1 m N1
de Information : 1 g2 m N5
de Auskunft : 1 g2 m N2
es información : 1 g2 m N4
it informazione : 1 g2 m N3

concept advice.n 7 S*
nl advies : 1 g3 m N5
nl raad : 1 g4 m N0
en advice : 1 n2 m N0
fr conseil : 1 g1 m N1
de Rat : 1 g1 m N0
de Ratschlag : 1 g1 m N2
es consejo : 1 g1 m N1
it consiglio : 1 g1 m N10

concept photo.n 7 21 S*
nl foto : 1 g4 m N7
en photo : 1 m N1
en photograph : 1 l2 m N1
en picture : 1b m N1
fr photo : 1 g2 m N1
de Foto : 1 g3 m N7
de Bild : 1b g3 m N3
es foto : 1 g2 m N1
es fotografía : 1 g2 l2 m N1
it foto : 1 g2 m N4
it fotografia : 1 g2 l2 m N2

concept picture.n 7 21 S*
nl afbeelding : 1 g4 m N1
nl plaatje : 1 g3 l1 m N6
nl schilderij : 1b g3 m N1
en picture : 1 m N1
en image : 1 m N1
fr image : 1 g2 m N1
fr tableau : 1b g1 m N4
de Bild : 1 g3 m N3
es imagen : 1 g2 m N5
es cuadro : 1b g1 m N1
it immagine : 1 g2 m N3
it quadro : 1b g1 m N1

concept film.n 7 21 S*
nl film : 1 g4 m N6
en film : 1 k2 m N1
en movie : 1 k3 m N1
fr film : 1 g1 m N1
de Film : 1 g1 m N1
es película : 1 g2 m N1
it film : 1 g1 m N4

concept music.n 7 16
nl muziek : 1 g4 m N0
en music : 1 m N0
fr musique : 1 g2 m N1
de Musik : 1 g2 m N0
es música : 1 g2 m N1
it musica : 1 g2 m N7

concept song.n 7 16 S*
nl lied : 1 g3 m N8
nl liedje : 1 g3 m N6
nl nummer : 1b g3 m N6
en song : 1 m N1
fr chanson : 1 g2 m N1
fr chant : 1b g1 m N1
de Lied : 1 g3 m N3
es canción : 1 g2 m N4
it canzone : 1 g2 m N3

concept piano.n 7 16 S*
nl piano : 1 g4 m N7
en piano : 1 m N1
fr piano : 1 g1 m N1
de Klavier : 1 g3 m N1
es piano : 1 g1 m N1
it pianoforte : 1 g1 m N3
it piano : 1 g1 m N1

# Leisure.

concept game.n 7 15 S*
nl spel : 1 g3 m N1
nl spelletje : 1 g3 m N6
en game : 1 m N1
fr jeu : 1 g1 m N4
de Spiel : 1 g3 m N1
es juego : 1 g1 m N1
it gioco : 1 g1 m N5

concept match.n.sport 7 15 S*
nl wedstrijd : 1 g4 m N1
nl match : 1 g4 m N11
en match : 1 m N2
en game : 1b m N1
fr match : 1 g1 m N1
de Spiel : 1 g3 m N1
de Match : 1 g3 m N7
es partido : 1 g1 m N1
it partita : 1 g2 m N2

concept sport.n 7 15
nl sport : 1 g4 m N1
en sport : 1 m N1
fr sport : 1 g1 m N1
de Sport : 1 g1 m N0
es deporte : 1 g1 m N1
it sport : 1 g1 m N4

concept football.n.sport 7 15 S*
nl voetbal : 1 g3 m N0
en football : 1 k2 m N0
en soccer : 1 k3 m N0
fr football : 1 g1 m N0
fr foot : 1 g1 l1 m N0
de Fußball : 1 g1 m N0
es fútbol : 1 g1 m N0
it calcio : 1 g1 m N0

concept ball.n 7 15 S*
nl bal : 1 g4 m N2
en ball : 1 m N1
fr balle : 1 g2 m N1
fr ballon : 1 g1 m N1
de Ball : 1 g1 m N2
es pelota : 1 g2 m N1
es balón : 1 g1 m N4
it palla : 1 g2 m N2
it pallone : 1 g1 m N3

concept party.n.celebration 7 S*
nl feest : 1 g3 m N1
nl feestje : 1 g3 l1 m N6
en party : 1 m N3
fr fête : 1 g2 m N1
fr soirée : 1b g2 m N1
de Fest : 1 g3 m N1
de Feier : 1 g2 m N4
de Party : 1 g2 l1 m N7
es fiesta : 1 g2 m N1
it festa : 1 g2 m N2

concept party.n.political 7 24
nl partij : 1 g4 m N1
en party : 1 m N3
fr parti : 1 g1 m N1
de Partei : 1 g2 m N5
es partido : 1 g1 m N1
it partito : 1 g1 m N1

concept present.n.gift 7 S*
nl cadeau : 1 g3 m N6
nl geschenk : 1 g3 l2 m N1
en present : 1 m N1
en gift : 1 m N1
fr cadeau : 1 g1 m N4
de Geschenk : 1 g3 m N1
es regalo : 1 g1 m N1
it regalo : 1 g1 m N1
it dono : 1 g1 l2 m N1

# Abstract nouns.

concept thing.n 7 S*
nl ding : 1 g3 m N1
nl zaak : 1b g4 m N3
en thing : 1 m N1
fr chose : 1 g2 m N1
fr truc : 1 g1 l1 m N1
de Ding : 1 g3 m N1
de Sache : 1 g2 m N4
es cosa : 1 g2 m N1
it cosa : 1 g2 m N2

concept kind.n.sort 7 S*
nl soort : 1 g5 m N1
en kind : 1 m N1
en sort : 1 m N1
en type : 1 m N1
fr sorte : 1 g2 m N1
fr genre : 1 g1 m N1
fr type : 1 g1 m N1
de Art : 1 g2 m N5
de Sorte : 1 g2 m N4
es tipo : 1 g1 m N1
es clase : 1 g2 m N1
es especie : 1b g2 m N1
it tipo : 1 g1 m N1
it genere : 1 g1 m N3
it specie : 1 g2 m N4

concept part.n 7 S*
nl deel : 1 g3 m N3
nl gedeelte : 1 g3 m N1,N6
nl stuk : 1b g3 m N2
en part : 1 m N1
en piece : 1b m N1
fr partie : 1 g2 m N1
fr part : 1 g2 m N1
fr morceau : 1b g1 m N4
de Teil : 1 g1 m N1
de Stück : 1b g3 m N1
es parte : 1 g2 m N1
es trozo : 1b g1 m N1
es pedazo : 1b g1 m N1
it parte : 1 g2 m N3
it pezzo : 1b g1 m N1

concept piece.n 7 S*
nl stuk : 1 g3 m N2
en piece : 1 m N1
en bit : 1 l1 m N1
fr morceau : 1 g1 m N4
fr bout : 1 g1 m N1
de Stück : 1 g3 m N1
es trozo : 1 g1 m N1
es pedazo : 1 g1 m N1
it pezzo : 1 g1 m N1

concept side.n 7 S*
nl kant : 1 g4 m N1
nl zijde : 1 g4 l2 m N1
en side : 1 m N1
fr côté : 1 g1 m N1
de Seite : 1 g2 m N4
es lado : 1 g1 m N1
it lato : 1 g1 m N1
it parte : 1b g2 m N3

concept group.n 7
nl groep : 1 g4 m N1
en group : 1 m N1
fr groupe : 1 g1 m N1
de Gruppe : 1 g2 m N4
es grupo : 1 g1 m N1
it gruppo : 1 g1 m N1

concept problem.n 7
nl probleem : 1 g3 m N3
en problem : 1 m N1
fr problème : 1 g1 m N1
de Problem : 1 g3 m N1
es problema : 1 g1 m N1
it problema : 1 g1 m N12

concept question.n 7 S*
nl vraag : 1 g4 m N3
en question : 1 m N1
fr question : 1 g2 m N1
de Frage : 1 g2 m N4
es pregunta : 1 g2 m N1
es cuestión : 1b g2 m N4
it domanda : 1 g2 m N2
it questione : 1b g2 m N3

concept answer.n 7 S*
nl antwoord : 1 g3 m N1
en answer : 1 m N1
en reply : 1 m N3
fr réponse : 1 g2 m N1
de Antwort : 1 g2 m N5
es respuesta : 1 g2 m N1
it risposta : 1 g2 m N2

concept idea.n 7
nl idee : 1 g5 m N9
en idea : 1 m N1
fr idée : 1 g2 m N1
de Idee : 1 g2 m N4
es idea : 1 g2 m N1
it idea : 1 g2 m N2

concept plan.n 7 S*
nl plan : 1 g3 m N2
en plan : 1 m N1
fr projet : 1 g1 m N1
fr plan : 1 g1 m N1
de Plan : 1 g1 m N2
es plan : 1 g1 m N2
es proyecto : 1 g1 m N1
it piano : 1 g1 m N1
it progetto : 1 g1 m N1

concept example.n 7
nl voorbeeld : 1 g3 m N1
en example : 1 m N1
fr exemple : 1 g1 m N1
de Beispiel : 1 g3 m N1
es ejemplo : 1 g1 m N1
it esempio : 1 g1 m N10

concept reason.n 7 S*
nl reden : 1 g4 m N1
nl oorzaak : 1b g4 m N3
en reason : 1 m N1
fr raison : 1 g2 m N1
de Grund : 1 g1 m N2
es razón : 1 g2 m N4
es motivo : 1 g1 m N1
it ragione : 1 g2 m N3
it motivo : 1 g1 m N1

concept mistake.n 7 S*
nl fout : 1 g4 m N1
nl vergissing : 1 g4 m N1
en mistake : 1 m N1
en error : 1 l2 m N1
en fault : 1b m N1
fr erreur : 1 g2 m N1
fr faute : 1 g2 m N1
de Fehler : 1 g1 m N8
de Irrtum : 1b g1 m N3
es error : 1 g1 m N2
es falta : 1b g2 m N1
it errore : 1 g1 m N3
it sbaglio : 1 g1 m N10

concept truth.n 7
nl waarheid : 1 g4 m N10
en truth : 1 m N1
fr vérité : 1 g2 m N1
de Wahrheit : 1 g2 m N5
es verdad : 1 g2 m N2
it verità : 1 g2 m N4

concept lie.n.untruth 7 S*
nl leugen : 1 g4 m N6
en lie : 1 m N1
fr mensonge : 1 g1 m N1
de Lüge : 1 g2 m N4
es mentira : 1 g2 m N1
it bugia : 1 g2 m N2
it menzogna : 1 g2 l2 m N2

concept help.n 7
nl hulp : 1 g4 m N0
en help : 1 m N0
fr aide : 1 g2 m N1
de Hilfe : 1 g2 m N4
es ayuda : 1 g2 m N1
it aiuto : 1 g1 m N1

concept luck.n 7
nl geluk : 1 g3 m N0
en luck : 1 m N0
fr chance : 1 g2 m N1
de Glück : 1 g3 m N0
es suerte : 1 g2 m N1
it fortuna : 1 g2 m N2

concept happiness.n 7 30
nl geluk : 1 g3 m N0
en happiness : 1 m N0
fr bonheur : 1 g1 m N1
de Glück : 1 g3 m N0
es felicidad : 1 g2 m N2
it felicità : 1 g2 m N4

concept joy.n 7 30 S*
nl vreugde : 1 g4 m N1
nl blijdschap : 1 g4 m N0
en joy : 1 m N1
fr joie : 1 g2 m N1
de Freude : 1 g2 m N4
es alegría : 1 g2 m N1
it gioia : 1 g2 m N2

concept fear.n 7 30 S*
nl angst : 1 g4 m N1
nl vrees : 1 g4 l2 m N0
en fear : 1 m N1
fr peur : 1 g2 m N1
fr crainte : 1 g2 l2 m N1
de Angst : 1 g2 m N2
de Furcht : 1 g2 l2 m N0
es miedo : 1 g1 m N1
es temor : 1 g1 l2 m N2
it paura : 1 g2 m N2
it timore : 1 g1 l2 m N3

concept anger.n 7 30 S*
nl woede : 1 g4 m N0
nl boosheid : 1 g4 m N0
en anger : 1 m N0
fr colère : 1 g2 m N1
de Wut : 1 g2 m N0
de Zorn : 1 g1 l2 m N0
es ira : 1 g2 m N0
es enfado : 1 g1 k7 m N1
es enojo : 1 g1 k6 m N1
it rabbia : 1 g2 m N2
it ira : 1 g2 l2 m N2

concept peace.n 7 24
nl vrede : 1 g4 m N0
en peace : 1 m N0
fr paix : 1 g2 m N2
de Frieden : 1 g1 m N8
es paz : 1 g2 m N3
it pace : 1 g2 m N3

concept war.n 7 24
nl oorlog : 1 g4 m N1
en war : 1 m N1
fr guerre : 1 g2 m N1
de Krieg : 1 g1 m N1
es guerra : 1 g2 m N1
it guerra : 1 g2 m N2

concept right.n.entitlement 7 19
nl recht : 1 g3 m N1
en right : 1 m N1
fr droit : 1 g1 m N1
de Recht : 1 g3 m N1
es derecho : 1 g1 m N1
it diritto : 1 g1 m N1

concept law.n 7 19
nl wet : 1 g4 m N2
en law : 1 m N1
fr loi : 1 g2 m N1
de Gesetz : 1 g3 m N1
es ley : 1 g2 m N2
it legge : 1 g2 m N3

concept government.n 7 24
nl regering : 1 g4 m N1
en government : 1 m N1
fr gouvernement : 1 g1 m N1
de Regierung : 1 g2 m N5
es gobierno : 1 g1 m N1
it governo : 1 g1 m N1

concept religion.n 7 20 S*
nl godsdienst : 1 g4 m N1
nl religie : 1 g4 m N6
en religion : 1 m N1
fr religion : 1 g2 m N1
de Religion : 1 g2 m N5
es religión : 1 g2 m N4
it religione : 1 g2 m N3

concept god.n 7 20
nl god : 1 g4 m N1
en god : 1 m N1
fr dieu : 1 g1 m N4
de Gott : 1 g1 m N3
es dios : 1 g1 m N2
it dio : 1 g1 m N51

concept art.n 7 21
nl kunst : 1 g4 m N1
en art : 1 m N1
fr art : 1 g1 m N1
de Kunst : 1 g2 m N2
es arte : 1 g1 m N1
it arte : 1 g2 m N3
