# Quilvera demo lexicon: numbers.

concept zero.num 3 22
nl nul : 1
en zero : 1
fr zéro : 1
de null : 1
es cero : 1
it zero : 1

concept one.num 3 22 S*
nl één : 1
en one : 1
fr un : 1
fr une : 1 g2
de eins : 1
es uno : 1
es un : 1b
es una : 1 g2
it uno : 1
it una : 1 g2

concept two.num 3 22 S*
nl twee : 1
en two : 1
fr deux : 1
de zwei : 1
de zwo : 1 l1
es dos : 1
it due : 1

concept three.num 3 22
nl drie : 1
en three : 1
fr trois : 1
de drei : 1
es tres : 1
it tre : 1

concept four.num 3 22
nl vier : 1
en four : 1
fr quatre : 1
de vier : 1
es cuatro : 1
it quattro : 1

concept five.num 3 22
nl vijf : 1
en five : 1
fr cinq : 1
de fünf : 1
es cinco : 1
it cinque : 1

concept six.num 3 22
nl zes : 1
en six : 1
fr six : 1
de sechs : 1
es seis : 1
it sei : 1

concept seven.num 3 22
nl zeven : 1
en seven : 1
fr sept : 1
de sieben : 1
es siete : 1
it sette : 1

concept eight.num 3 22
nl acht : 1
en eight : 1
fr huit : 1
de acht : 1
es ocho : 1
it otto : 1

concept nine.num 3 22
nl negen : 1
en nine : 1
fr neuf : 1
de neun : 1
es nueve : 1
it nove : 1

concept ten.num 3 22
nl tien : 1
en ten : 1
fr dix : 1
de zehn : 1
es diez : 1
it dieci : 1

concept eleven.num 3 22
nl elf : 1
en eleven : 1
fr onze : 1
de elf : 1
es once : 1
it undici : 1

concept twelve.num 3 22
nl twaalf : 1
en twelve : 1
fr douze : 1
de zwölf : 1
es doce : 1
it dodici : 1

concept thirteen.num 3 22
nl dertien : 1
en thirteen : 1
fr treize : 1
de dreizehn : 1
es trece : 1
it tredici : 1

concept fourteen.num 3 22
nl veertien : 1
en fourteen : 1
fr quatorze : 1
de vierzehn : 1
es catorce : 1
it quattordici : 1

concept fifteen.num 3 22
nl vijftien : 1
en fifteen : 1
fr quinze : 1
de fünfzehn : 1
es quince : 1
it quindici : 1

concept sixteen.num 3 22
nl zestien : 1
en sixteen : 1
fr seize : 1
de sechzehn : 1
es dieciséis : 1
it sedici : 1

concept seventeen.num 3 22
nl zeventien : 1
en seventeen : 1
fr dix-sept : 1
de siebzehn : 1
es diecisiete : 1
it diciassette : 1

concept eighteen.num 3 22
nl achttien : 1
en eighteen : 1
fr dix-huit : 1
de achtzehn : 1
es dieciocho : 1
it diciotto : 1

concept nineteen.num 3 22
nl negentien : 1
en nineteen : 1
fr dix-neuf : 1
de neunzehn : 1
es diecinueve : 1
it diciannove : 1

concept twenty.num 3 22
nl twintig : 1
en twenty : 1
fr vingt : 1
de zwanzig : 1
es veinte : 1
it venti : 1

concept thirty.num 3 22
nl dertig : 1
en thirty : 1
fr trente : 1
de dreißig : 1
es treinta : 1
it trenta : 1

concept forty.num 3 22
nl veertig : 1
en forty : 1
fr quarante : 1
de vierzig : 1
es cuarenta : 1
it quaranta : 1

concept fifty.num 3 22
nl vijftig : 1
en fifty : 1
fr cinquante : 1
de fünfzig : 1
es cincuenta : 1
it cinquanta : 1

concept sixty.num 3 22
nl zestig : 1
en sixty : 1
fr soixante : 1
de sechzig : 1
es sesenta : 1
it sessanta : 1

concept seventy.num 3 22 S*
nl zeventig : 1
en seventy : 1
fr soixante-dix : 1
fr septante : 1 k8
de siebzig : 1
es setenta : 1
it settanta : 1

concept eighty.num 3 22
nl tachtig : 1
en eighty : 1
fr quatre-vingts : 1
de achtzig : 1
es ochenta : 1
it ottanta : 1

concept ninety.num 3 22 S*
nl negentig : 1
en ninety : 1
fr quatre-vingt-dix : 1
fr nonante : 1 k8
de neunzig : 1
es noventa : 1
it novanta : 1

concept hundred.num 3 22 S*
nl honderd : 1
en hundred : 1
fr cent : 1
de hundert : 1
es cien : 1
es ciento : 1b
it cento : 1

concept thousand.num 3 22
nl duizend : 1
en thousand : 1
fr mille : 1
de tausend : 1
es mil : 1
it mille : 1

concept million.num 3 22
nl miljoen : 1
en million : 1
fr million : 1 g1
de Million : 1 g2
es millón : 1 g1
it milione : 1 g1

concept billion.num 3 22
nl miljard : 1
en billion : 1
fr milliard : 1 g1
de Milliarde : 1 g2
es mil millones : 1
it miliardo : 1 g1
# Ordinal numbers.

concept first.num 3 22 S*
nl eerste : 1
en first : 1
fr premier : 1 g1
fr première : 1 g2
de erste : 1
es primero : 1 g1
es primer : 1b g1
es primera : 1 g2
it primo : 1

concept second.num 3 22 S*
nl tweede : 1
en second : 1
fr deuxième : 1
fr second : 1 g1
fr seconde : 1 g2
de zweite : 1
es segundo : 1
it secondo : 1

concept third.num 3 22 S*
nl derde : 1
en third : 1
fr troisième : 1
de dritte : 1
es tercero : 1
es tercer : 1b
it terzo : 1

concept fourth.num 3 22
nl vierde : 1
en fourth : 1
fr quatrième : 1
de vierte : 1
es cuarto : 1
it quarto : 1

concept fifth.num 3 22
nl vijfde : 1
en fifth : 1
fr cinquième : 1
de fünfte : 1
es quinto : 1
it quinto : 1

concept sixth.num 3 22
nl zesde : 1
en sixth : 1
fr sixième : 1
de sechste : 1
es sexto : 1
it sesto : 1

concept seventh.num 3 22
nl zevende : 1
en seventh : 1
fr septième : 1
de siebte : 1
es séptimo : 1
it settimo : 1

concept eighth.num 3 22
nl achtste : 1
en eighth : 1
fr huitième : 1
de achte : 1
es octavo : 1
it ottavo : 1

concept ninth.num 3 22
nl negende : 1
en ninth : 1
fr neuvième : 1
de neunte : 1
es noveno : 1
it nono : 1

concept tenth.num 3 22
nl tiende : 1
en tenth : 1
fr dixième : 1
de zehnte : 1
es décimo : 1
it decimo : 1

# Quantities.

concept many.num 3 S*
nl veel : 1
nl vele : 1
en many : 1
en a lot of : 1
fr beaucoup de : 1
de viele : 1
es muchos : 1 g1 n1
es muchas : 1 g2 n1
it molti : 1 g1 n1
it molte : 1 g2 n1

concept few.num 3
nl weinig : 1
en few : 1
fr peu de : 1
de wenige : 1
es pocos : 1 g1 n1
es pocas : 1 g2 n1
it pochi : 1 g1 n1
it poche : 1 g2 n1

concept half.n 7 22
nl helft : 1 g4 m N1
en half : 1 m N4
fr moitié : 1 g2 m N1
de Hälfte : 1 g2 m N4
es mitad : 1 g2 m N2
it metà : 1 g2 m N4

concept quarter.n 7 22
nl kwart : 1 g3 m N1
en quarter : 1 m N1
fr quart : 1 g1 m N1
de Viertel : 1 g3 m N8
es cuarto : 1 g1 m N1
it quarto : 1 g1 m N1

concept pair.n 7 22 S*
nl paar : 1 g3 m N3
en pair : 1 m N1
en couple : 1b m N1
fr paire : 1 g2 m N1
de Paar : 1 g3 m N1
es par : 1 g1 m N2
it paio : 1 g1 m N14
