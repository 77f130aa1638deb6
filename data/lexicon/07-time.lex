# Quilvera demo lexicon: time, days, months, seasons, feasts.

concept monday.n 7 14
nl maandag : 1 g4 m N1
en Monday : 1 m N1
fr lundi : 1 g1 m N1
de Montag : 1 g1 m N1
es lunes : 1 g1 m N6
it lunedì : 1 g1 m N4

concept tuesday.n 7 14
nl dinsdag : 1 g4 m N1
en Tuesday : 1 m N1
fr mardi : 1 g1 m N1
de Dienstag : 1 g1 m N1
es martes : 1 g1 m N6
it martedì : 1 g1 m N4

concept wednesday.n 7 14
nl woensdag : 1 g4 m N1
en Wednesday : 1 m N1
fr mercredi : 1 g1 m N1
de Mittwoch : 1 g1 m N1
es miércoles : 1 g1 m N6
it mercoledì : 1 g1 m N4

concept thursday.n 7 14
nl donderdag : 1 g4 m N1
en Thursday : 1 m N1
fr jeudi : 1 g1 m N1
de Donnerstag : 1 g1 m N1
es jueves : 1 g1 m N6
it giovedì : 1 g1 m N4

concept friday.n 7 14
nl vrijdag : 1 g4 m N1
en Friday : 1 m N1
fr vendredi : 1 g1 m N1
de Freitag : 1 g1 m N1
es viernes : 1 g1 m N6
it venerdì : 1 g1 m N4

concept saturday.n 7 14 S*
nl zaterdag : 1 g4 m N1
en Saturday : 1 m N1
fr samedi : 1 g1 m N1
de Samstag : 1 g1 m N1
de Sonnabend : 1 g1 k9 m N1
es sábado : 1 g1 m N1
it sabato : 1 g1 m N1

concept sunday.n 7 14
nl zondag : 1 g4 m N1
en Sunday : 1 m N1
fr dimanche : 1 g1 m N1
de Sonntag : 1 g1 m N1
es domingo : 1 g1 m N1
it domenica : 1 g2 m N7

concept january.n 7 14 S*
nl januari : 1 g4 m N0
en January : 1 m N0
fr janvier : 1 g1 m N0
de Januar : 1 g1 m N0
de Jänner : 1 g1 k4 m N0
es enero : 1 g1 m N0
it gennaio : 1 g1 m N0

concept february.n 7 14
nl februari : 1 g4 m N0
en February : 1 m N0
fr février : 1 g1 m N0
de Februar : 1 g1 m N0
es febrero : 1 g1 m N0
it febbraio : 1 g1 m N0

concept march.n 7 14
nl maart : 1 g4 m N0
en March : 1 m N0
fr mars : 1 g1 m N0
de März : 1 g1 m N0
es marzo : 1 g1 m N0
it marzo : 1 g1 m N0

concept april.n 7 14
nl april : 1 g4 m N0
en April : 1 m N0
fr avril : 1 g1 m N0
de April : 1 g1 m N0
es abril : 1 g1 m N0
it aprile : 1 g1 m N0

concept may.n 7 14
nl mei : 1 g4 m N0
en May : 1 m N0
fr mai : 1 g1 m N0
de Mai : 1 g1 m N0
es mayo : 1 g1 m N0
it maggio : 1 g1 m N0

concept june.n 7 14
nl juni : 1 g4 m N0
en June : 1 m N0
fr juin : 1 g1 m N0
de Juni : 1 g1 m N0
es junio : 1 g1 m N0
it giugno : 1 g1 m N0

concept july.n 7 14
nl juli : 1 g4 m N0
en July : 1 m N0
fr juillet : 1 g1 m N0
de Juli : 1 g1 m N0
es julio : 1 g1 m N0
it luglio : 1 g1 m N0

concept august.n 7 14
nl augustus : 1 g4 m N0
en August : 1 m N0
fr août : 1 g1 m N0
de August : 1 g1 m N0
es agosto : 1 g1 m N0
it agosto : 1 g1 m N0

concept september.n 7 14 S*
nl september : 1 g4 m N0
en September : 1 m N0
fr septembre : 1 g1 m N0
de September : 1 g1 m N0
es septiembre : 1 g1 m N0
es setiembre : 1 g1 m N0
it settembre : 1 g1 m N0

concept october.n 7 14
nl oktober : 1 g4 m N0
en October : 1 m N0
fr octobre : 1 g1 m N0
de Oktober : 1 g1 m N0
es octubre : 1 g1 m N0
it ottobre : 1 g1 m N0

concept november.n 7 14
nl november : 1 g4 m N0
en November : 1 m N0
fr novembre : 1 g1 m N0
de November : 1 g1 m N0
es noviembre : 1 g1 m N0
it novembre : 1 g1 m N0

concept december.n 7 14
nl december : 1 g4 m N0
en December : 1 m N0
fr décembre : 1 g1 m N0
de Dezember : 1 g1 m N0
es diciembre : 1 g1 m N0
it dicembre : 1 g1 m N0
concept time.n 7 14
nl tijd : 1 g4 m N1
en time : 1 m N1
fr temps : 1 g1 m N2
de Zeit : 1 g2 m N5
es tiempo : 1 g1 m N1
it tempo : 1 g1 m N1

concept time.n.occasion 7 S*
nl keer : 1 g4 m N3
nl maal : 1 g3 m N3
en time : 1 m N1
fr fois : 1 g2 m N2
de Mal : 1 g3 m N1
es vez : 1 g2 m N3
it volta : 1 g2 m N2

concept hour.n 7 14
nl uur : 1 g3 m N3
en hour : 1 m N1
fr heure : 1 g2 m N1
de Stunde : 1 g2 m N4
es hora : 1 g2 m N1
it ora : 1 g2 m N2

concept minute.n 7 14
nl minuut : 1 g4 m N3
en minute : 1 m N1
fr minute : 1 g2 m N1
de Minute : 1 g2 m N4
es minuto : 1 g1 m N1
it minuto : 1 g1 m N1

concept second.n 7 14
nl seconde : 1 g4 m N6,N1
en second : 1 m N1
fr seconde : 1 g2 m N1
de Sekunde : 1 g2 m N4
es segundo : 1 g1 m N1
it secondo : 1 g1 m N1

concept moment.n 7 14 S*
nl moment : 1 g3 m N1
nl ogenblik : 1 g3 m N2
en moment : 1 m N1
en instant : 1b m N1
fr moment : 1 g1 m N1
fr instant : 1b g1 m N1
de Moment : 1 g1 m N1
de Augenblick : 1 g1 m N1
es momento : 1 g1 m N1
es instante : 1b g1 m N1
it momento : 1 g1 m N1
it attimo : 1 g1 m N1

concept day.n 7 14 S*
nl dag : 1 g4 m N1
en day : 1 m N1
fr jour : 1 g1 m N1
fr journée : 1b g2 m N1
de Tag : 1 g1 m N1
es día : 1 g1 m N1
it giorno : 1 g1 m N1
it giornata : 1b g2 m N2

concept week.n 7 14
nl week : 1 g4 m N3
en week : 1 m N1
fr semaine : 1 g2 m N1
de Woche : 1 g2 m N4
es semana : 1 g2 m N1
it settimana : 1 g2 m N2

concept weekend.n 7 14 S*
nl weekend : 1 g3 m N6
en weekend : 1 m N1
fr week-end : 1 g1 m N1
de Wochenende : 1 g3 m N4
es fin de semana : 1 g1 m N1x2
it fine settimana : 1 g1 m N4
it weekend : 1 g1 m N4

concept month.n 7 14
nl maand : 1 g4 m N1
en month : 1 m N1
fr mois : 1 g1 m N2
de Monat : 1 g1 m N1
es mes : 1 g1 m N2
it mese : 1 g1 m N3

concept year.n 7 14 S*
nl jaar : 1 g3 m N3
en year : 1 m N1
fr an : 1 g1 m N1
fr année : 1 g2 m N1
de Jahr : 1 g3 m N1
es año : 1 g1 m N1
it anno : 1 g1 m N1
it annata : 1b g2 m N2

concept century.n 7 14
nl eeuw : 1 g4 m N1
en century : 1 m N3
fr siècle : 1 g1 m N1
de Jahrhundert : 1 g3 m N1
es siglo : 1 g1 m N1
it secolo : 1 g1 m N1

concept morning.n 7 14 S*
nl ochtend : 1 g4 m N1
nl morgen : 1 g4 m N6
en morning : 1 m N1
fr matin : 1 g1 m N1
fr matinée : 1b g2 m N1
de Morgen : 1 g1 m N8
de Vormittag : 1b g1 m N1
es mañana : 1 g2 m N1
it mattina : 1 g2 m N2
it mattino : 1 g1 m N1

concept afternoon.n 7 14
nl middag : 1 g4 m N1
en afternoon : 1 m N1
fr après-midi : 1 g1 m N2
de Nachmittag : 1 g1 m N1
es tarde : 1 g2 m N1
it pomeriggio : 1 g1 m N10

concept evening.n 7 14 S*
nl avond : 1 g4 m N1
en evening : 1 m N1
fr soir : 1 g1 m N1
fr soirée : 1b g2 m N1
de Abend : 1 g1 m N1
es tarde : 1 g2 m N1
es noche : 1b g2 m N1
it sera : 1 g2 m N2
it serata : 1b g2 m N2

concept night.n 7 14
nl nacht : 1 g4 m N1
en night : 1 m N1
fr nuit : 1 g2 m N1
de Nacht : 1 g2 m N2
es noche : 1 g2 m N1
it notte : 1 g2 m N3

concept noon.n 7 14 S*
nl middag : 1 g4 m N1
en noon : 1 m N1
en midday : 1 m N1
fr midi : 1 g1 m N1
de Mittag : 1 g1 m N1
es mediodía : 1 g1 m N1
it mezzogiorno : 1 g1 m N1

concept midnight.n 7 14
nl middernacht : 1 g4 m N0
en midnight : 1 m N1
fr minuit : 1 g1 m N1
de Mitternacht : 1 g2 m N0
es medianoche : 1 g2 m N1
it mezzanotte : 1 g2 m N3

concept date.n 7 14
nl datum : 1 g4 m N54
en date : 1 m N1
fr date : 1 g2 m N1
de Datum : 1 g3 m N15
es fecha : 1 g2 m N1
it data : 1 g2 m N2

concept calendar.n 7 14
nl kalender : 1 g4 m N6
en calendar : 1 m N1
fr calendrier : 1 g1 m N1
de Kalender : 1 g1 m N8
es calendario : 1 g1 m N1
it calendario : 1 g1 m N10

concept future.n 7 14 S*
nl toekomst : 1 g4 m N0
en future : 1 m N1
fr avenir : 1 g1 m N0
fr futur : 1b g1 m N1
de Zukunft : 1 g2 m N0
es futuro : 1 g1 m N1
es porvenir : 1 g1 m N0
it futuro : 1 g1 m N1
it avvenire : 1 g1 m N0

concept past.n 7 14
nl verleden : 1 g3 m N0
en past : 1 m N0
fr passé : 1 g1 m N1
de Vergangenheit : 1 g2 m N0
es pasado : 1 g1 m N1
it passato : 1 g1 m N1

concept beginning.n 7 S*
nl begin : 1 g3 m N0
nl aanvang : 1 g4 l2 m N0
nl start : 1b g4 m N6
en beginning : 1 m N1
en start : 1 m N1
fr début : 1 g1 m N1
fr commencement : 1 g1 m N1
de Anfang : 1 g1 m N2
de Beginn : 1 g1 m N0
es principio : 1 g1 m N1
es comienzo : 1 g1 m N1
es inicio : 1 g1 m N1
it inizio : 1 g1 m N10
it principio : 1 g1 m N10

concept end.n 7 S*
nl einde : 1 g3 m N1
nl eind : 1 g3 m N0
en end : 1 m N1
fr fin : 1 g2 m N1
fr bout : 1b g1 m N1
de Ende : 1 g3 m N4
de Schluss : 1 g1 m N2
es fin : 1 g1 m N2
es final : 1 g1 m N2
it fine : 1 g2 m N3

# Seasons and feasts.

concept spring.n 7 14 S*
nl lente : 1 g4 m N6
nl voorjaar : 1 g3 m N3
en spring : 1 m N1
fr printemps : 1 g1 m N2
de Frühling : 1 g1 m N1
de Frühjahr : 1 g3 m N1
es primavera : 1 g2 m N1
it primavera : 1 g2 m N2

concept summer.n 7 14
nl zomer : 1 g4 m N6
en summer : 1 m N1
fr été : 1 g1 m N1
de Sommer : 1 g1 m N8
es verano : 1 g1 m N1
it estate : 1 g2 m N3

concept autumn.n 7 14 S*
nl herfst : 1 g4 m N1
nl najaar : 1 g3 m N3
en autumn : 1 k2 m N1
en fall : 1 k3 m N1
fr automne : 1 g1 m N1
de Herbst : 1 g1 m N1
es otoño : 1 g1 m N1
it autunno : 1 g1 m N1

concept winter.n 7 14
nl winter : 1 g4 m N6
en winter : 1 m N1
fr hiver : 1 g1 m N1
de Winter : 1 g1 m N8
es invierno : 1 g1 m N1
it inverno : 1 g1 m N1

concept christmas.n 7 20 S*
nl Kerstmis : 1 g4 m N0
nl kerst : 1 g4 m N0
en Christmas : 1 m N2
fr Noël : 1 g1 m N1
de Weihnachten : 1 n1 m N19
es Navidad : 1 g2 m N2
it Natale : 1 g1 m N3

concept easter.n 7 20
nl Pasen : 1 g3 m N0
en Easter : 1 m N1
fr Pâques : 1 g2 n1 m N6
de Ostern : 1 n1 m N19
es Pascua : 1 g2 m N1
it Pasqua : 1 g2 m N2
