# Quilvera demo lexicon: animals, plants, weather, landscape, materials.

concept animal.n 7 6 S*
nl dier : 1 g3 m N1
nl beest : 1 g3 l1 m N1
en animal : 1 m N1
fr animal : 1 g1 m N3
fr bête : 1 g2 m N1
de Tier : 1 g3 m N1
es animal : 1 g1 m N2
it animale : 1 g1 m N3
it bestia : 1b g2 m N2

concept dog.n 7 6
nl hond : 1 g4 m N1
en dog : 1 m N1
fr chien : 1 g1 m N1
de Hund : 1 g1 m N1
es perro : 1 g1 m N1
it cane : 1 g1 m N3

concept cat.n 7 6 S*
nl kat : 1 g4 m N2
nl poes : 1 g4 l1 m N5
en cat : 1 m N1
fr chat : 1 g1 m N1
de Katze : 1 g2 m N4
es gato : 1 g1 m N1
it gatto : 1 g1 m N1

concept horse.n 7 6
nl paard : 1 g3 m N1
en horse : 1 m N1
fr cheval : 1 g1 m N3
de Pferd : 1 g3 m N1
es caballo : 1 g1 m N1
it cavallo : 1 g1 m N1

concept cow.n 7 6 S*
nl koe : 1 g4 m N53
en cow : 1 m N1
fr vache : 1 g2 m N1
de Kuh : 1 g2 m N2
es vaca : 1 g2 m N1
it mucca : 1 g2 m N7
it vacca : 1 g2 m N7

concept pig.n 7 6 S*
nl varken : 1 g3 m N6
en pig : 1 m N1
fr cochon : 1 g1 m N1
fr porc : 1 g1 m N1
de Schwein : 1 g3 m N1
es cerdo : 1 g1 m N1
es puerco : 1 g1 k6 m N1
it maiale : 1 g1 m N3
it porco : 1 g1 m N6

concept sheep.n 7 6 S*
nl schaap : 1 g3 m N3
en sheep : 1 m N5
fr mouton : 1 g1 m N1
fr brebis : 1b g2 m N2
de Schaf : 1 g3 m N1
es oveja : 1 g2 m N1
it pecora : 1 g2 m N2

concept goat.n 7 6
nl geit : 1 g4 m N1
en goat : 1 m N1
fr chèvre : 1 g2 m N1
de Ziege : 1 g2 m N4
es cabra : 1 g2 m N1
it capra : 1 g2 m N2

concept hen.n 7 6 S*
nl kip : 1 g4 m N2
nl hen : 1 g4 m N2
en chicken : 1 m N1
en hen : 1 m N1
fr poule : 1 g2 m N1
de Huhn : 1 g3 m N3
de Henne : 1 g2 m N4
es gallina : 1 g2 m N1
it gallina : 1 g2 m N2

concept duck.n 7 6
nl eend : 1 g4 m N1
en duck : 1 m N1
fr canard : 1 g1 m N1
de Ente : 1 g2 m N4
es pato : 1 g1 m N1
it anatra : 1 g2 m N2

concept bird.n 7 6 S*
nl vogel : 1 g4 m N6
en bird : 1 m N1
fr oiseau : 1 g1 m N4
de Vogel : 1 g1 m N9
es pájaro : 1 g1 m N1
es ave : 1b g2 m N1
it uccello : 1 g1 m N1

concept fish.n.animal 7 6
nl vis : 1 g4 m N2
en fish : 1 m N5
fr poisson : 1 g1 m N1
de Fisch : 1 g1 m N1
es pez : 1 g1 m N3
it pesce : 1 g1 m N3

concept mouse.n 7 6
nl muis : 1 g4 m N5
en mouse : 1 m N53
fr souris : 1 g2 m N2
de Maus : 1 g2 m N2
es ratón : 1 g1 m N4
it topo : 1 g1 m N1

concept rabbit.n 7 6 S*
nl konijn : 1 g3 m N1
en rabbit : 1 m N1
fr lapin : 1 g1 m N1
de Kaninchen : 1 g3 m N8
de Hase : 1b g1 m N10
es conejo : 1 g1 m N1
it coniglio : 1 g1 m N10

concept bear.n 7 6
nl beer : 1 g4 m N3
en bear : 1 m N1
fr ours : 1 g1 m N2
de Bär : 1 g1 m N11
es oso : 1 g1 m N1
it orso : 1 g1 m N1

concept wolf.n 7 6
nl wolf : 1 g4 m N4
en wolf : 1 m N4
fr loup : 1 g1 m N1
de Wolf : 1 g1 m N2
es lobo : 1 g1 m N1
it lupo : 1 g1 m N1

concept fox.n 7 6
nl vos : 1 g4 m N2
en fox : 1 m N2
fr renard : 1 g1 m N1
de Fuchs : 1 g1 m N2
es zorro : 1 g1 m N1
it volpe : 1 g2 m N3

concept lion.n 7 6
nl leeuw : 1 g4 m N1
en lion : 1 m N1
fr lion : 1 g1 m N1
de Löwe : 1 g1 m N10
es león : 1 g1 m N4
it leone : 1 g1 m N3

concept elephant.n 7 6
nl olifant : 1 g4 m N1
en elephant : 1 m N1
fr éléphant : 1 g1 m N1
de Elefant : 1 g1 m N11
es elefante : 1 g1 m N1
it elefante : 1 g1 m N3

concept monkey.n 7 6 S*
nl aap : 1 g4 m N3
en monkey : 1 m N1
en ape : 1b m N1
fr singe : 1 g1 m N1
de Affe : 1 g1 m N10
es mono : 1 g1 m N1
it scimmia : 1 g2 m N2

concept snake.n 7 6 S*
nl slang : 1 g4 m N1
en snake : 1 m N1
fr serpent : 1 g1 m N1
de Schlange : 1 g2 m N4
es serpiente : 1 g2 m N1
es culebra : 1 g2 m N1
it serpente : 1 g1 m N3

concept frog.n 7 6
nl kikker : 1 g4 m N6
en frog : 1 m N1
fr grenouille : 1 g2 m N1
de Frosch : 1 g1 m N2
es rana : 1 g2 m N1
it rana : 1 g2 m N2

concept insect.n 7 6 S*
nl insect : 1 g3 m N1
nl beestje : 1 g3 l1 m N6
en insect : 1 m N1
en bug : 1 k3 l1 m N1
fr insecte : 1 g1 m N1
de Insekt : 1 g3 m N5
es insecto : 1 g1 m N1
es bicho : 1 g1 l1 m N1
it insetto : 1 g1 m N1

concept fly.n 7 6
nl vlieg : 1 g4 m N1
en fly : 1 m N3
fr mouche : 1 g2 m N1
de Fliege : 1 g2 m N4
es mosca : 1 g2 m N1
it mosca : 1 g2 m N7

concept bee.n 7 6
nl bij : 1 g4 m N1
en bee : 1 m N1
fr abeille : 1 g2 m N1
de Biene : 1 g2 m N4
es abeja : 1 g2 m N1
it ape : 1 g2 m N3

concept butterfly.n 7 6
nl vlinder : 1 g4 m N6
en butterfly : 1 m N3
fr papillon : 1 g1 m N1
de Schmetterling : 1 g1 m N1
es mariposa : 1 g2 m N1
it farfalla : 1 g2 m N2

concept spider.n 7 6
nl spin : 1 g4 m N2
en spider : 1 m N1
fr araignée : 1 g2 m N1
de Spinne : 1 g2 m N4
es araña : 1 g2 m N1
it ragno : 1 g1 m N1

concept tail.n 7 6
nl staart : 1 g4 m N1
en tail : 1 m N1
fr queue : 1 g2 m N1
de Schwanz : 1 g1 m N2
es cola : 1 g2 m N1
it coda : 1 g2 m N2

concept wing.n 7 6
nl vleugel : 1 g4 m N6
en wing : 1 m N1
fr aile : 1 g2 m N1
de Flügel : 1 g1 m N8
es ala : 1 g2 m N1
it ala : 1 g2 m N53

# Plants.

concept plant.n 7 7
nl plant : 1 g4 m N1
en plant : 1 m N1
fr plante : 1 g2 m N1
de Pflanze : 1 g2 m N4
es planta : 1 g2 m N1
it pianta : 1 g2 m N2

concept tree.n 7 7
nl boom : 1 g4 m N3
en tree : 1 m N1
fr arbre : 1 g1 m N1
de Baum : 1 g1 m N2
es árbol : 1 g1 m N2
it albero : 1 g1 m N1

concept flower.n 7 7 S*
nl bloem : 1 g4 m N1
en flower : 1 m N1
fr fleur : 1 g2 m N1
de Blume : 1 g2 m N4
de Blüte : 1b g2 m N4
es flor : 1 g2 m N2
it fiore : 1 g1 m N3

concept grass.n 7 7 S*
nl gras : 1 g3 m N2
en grass : 1 m N2
fr herbe : 1 g2 m N1
fr gazon : 1b g1 m N1
de Gras : 1 g3 m N3
de Rasen : 1b g1 m N8
es hierba : 1 g2 m N1
es césped : 1b g1 m N2
it erba : 1 g2 m N2
it prato : 1b g1 m N1

concept leaf.n 7 7
nl blad : 1 g3 m N8
en leaf : 1 m N4
fr feuille : 1 g2 m N1
de Blatt : 1 g3 m N3
es hoja : 1 g2 m N1
it foglia : 1 g2 m N2

concept branch.n.tree 7 7 S*
nl tak : 1 g4 m N2
en branch : 1 m N2
fr branche : 1 g2 m N1
de Ast : 1 g1 m N2
de Zweig : 1b g1 m N1
es rama : 1 g2 m N1
it ramo : 1 g1 m N1

concept root.n 7 7
nl wortel : 1 g4 m N6
en root : 1 m N1
fr racine : 1 g2 m N1
de Wurzel : 1 g2 m N4
es raíz : 1 g2 m N3
it radice : 1 g2 m N3

concept rose.n 7 7
nl roos : 1 g4 m N5
en rose : 1 m N1
fr rose : 1 g2 m N1
de Rose : 1 g2 m N4
es rosa : 1 g2 m N1
it rosa : 1 g2 m N2

concept wood.n.material 7 18
nl hout : 1 g3 n2 m N0
en wood : 1 m N1
fr bois : 1 g1 m N2
de Holz : 1 g3 m N3
es madera : 1 g2 m N1
it legno : 1 g1 m N1

concept forest.n 7 9 S*
nl bos : 1 g3 m N2
nl woud : 1 g3 l5 m N1
en forest : 1 m N1
en wood : 1b m N1
fr forêt : 1 g2 m N1
fr bois : 1b g1 m N2
de Wald : 1 g1 m N3
es bosque : 1 g1 m N1
es selva : 1b g2 m N1
it bosco : 1 g1 m N5
it foresta : 1 g2 m N2

# Weather and sky.

concept weather.n 7 8
nl weer : 1 g3 m N0
en weather : 1 m N0
fr temps : 1 g1 m N2
de Wetter : 1 g3 m N0
es tiempo : 1 g1 m N1
it tempo : 1 g1 m N1

concept sun.n 7 8
nl zon : 1 g4 m N2
en sun : 1 m N1
fr soleil : 1 g1 m N1
de Sonne : 1 g2 m N4
es sol : 1 g1 m N2
it sole : 1 g1 m N3

concept moon.n 7 8
nl maan : 1 g4 m N3
en moon : 1 m N1
fr lune : 1 g2 m N1
de Mond : 1 g1 m N1
es luna : 1 g2 m N1
it luna : 1 g2 m N2

concept star.n 7 8
nl ster : 1 g4 m N2
en star : 1 m N1
fr étoile : 1 g2 m N1
de Stern : 1 g1 m N1
es estrella : 1 g2 m N1
it stella : 1 g2 m N2

concept sky.n 7 8 S*
nl lucht : 1 g4 m N1
nl hemel : 1 g4 m N6
en sky : 1 m N3
fr ciel : 1 g1 m N54
de Himmel : 1 g1 m N8
es cielo : 1 g1 m N1
it cielo : 1 g1 m N1

concept heaven.n 7 20 S*
nl hemel : 1 g4 m N6
en heaven : 1 m N1
fr ciel : 1 g1 m N54
fr paradis : 1b g1 m N2
de Himmel : 1 g1 m N8
es cielo : 1 g1 m N1
it cielo : 1 g1 m N1
it paradiso : 1b g1 m N1

concept air.n 7 8
nl lucht : 1 g4 m N1
en air : 1 m N1
fr air : 1 g1 m N1
de Luft : 1 g2 m N2
es aire : 1 g1 m N1
it aria : 1 g2 m N2

concept cloud.n 7 8 S*
nl wolk : 1 g4 m N1
en cloud : 1 m N1
fr nuage : 1 g1 m N1
de Wolke : 1 g2 m N4
es nube : 1 g2 m N1
it nuvola : 1 g2 m N2
it nube : 1 g2 m N3

concept rain.n 7 8
nl regen : 1 g4 m N6
en rain : 1 m N1
fr pluie : 1 g2 m N1
de Regen : 1 g1 m N8
es lluvia : 1 g2 m N1
it pioggia : 1 g2 m N8

concept snow.n 7 8
nl sneeuw : 1 g4 m N0
en snow : 1 m N0
fr neige : 1 g2 m N0
de Schnee : 1 g1 m N0
es nieve : 1 g2 m N0
it neve : 1 g2 m N0

concept wind.n 7 8
nl wind : 1 g4 m N1
en wind : 1 m N1
fr vent : 1 g1 m N1
de Wind : 1 g1 m N1
es viento : 1 g1 m N1
it vento : 1 g1 m N1

concept storm.n 7 8 S1;2
nl storm : 1 g4 m N1
nl onweer : 2 g3 m N0
en storm : 1/2b m N1
fr tempête : 1 g2 m N1
fr orage : 2 g1 m N1
de Sturm : 1 g1 m N2
de Gewitter : 2 g3 m N8
es tormenta : 1/2 g2 m N1
es tempestad : 1 g2 m N2
it tempesta : 1 g2 m N2
it temporale : 2 g1 m N3

concept ice.n 7 8
nl ijs : 1 g3 m N0
en ice : 1 m N0
fr glace : 1 g2 m N1
de Eis : 1 g3 m N0
es hielo : 1 g1 m N1
it ghiaccio : 1 g1 m N10

concept fog.n 7 8 S*
nl mist : 1 g4 m N0
nl nevel : 1 g4 l5 m N6
en fog : 1 m N1
en mist : 1b m N1
fr brouillard : 1 g1 m N1
fr brume : 1b g2 m N1
de Nebel : 1 g1 m N8
es niebla : 1 g2 m N1
it nebbia : 1 g2 m N2

concept heat.n 7 8 S*
nl hitte : 1 g4 m N0
nl warmte : 1b g4 m N0
en heat : 1 m N0
fr chaleur : 1 g2 m N1
de Hitze : 1 g2 m N0
de Wärme : 1b g2 m N0
es calor : 1 g1 m N2
it caldo : 1 g1 m N0
it calore : 1 g1 m N3

concept cold.n.temperature 7 8 S*
nl kou : 1 g4 m N0
nl koude : 1 g4 m N0
en cold : 1 m N0
fr froid : 1 g1 m N1
de Kälte : 1 g2 m N0
es frío : 1 g1 m N1
it freddo : 1 g1 m N0

concept temperature.n 7 8
nl temperatuur : 1 g4 m N3
en temperature : 1 m N1
fr température : 1 g2 m N1
de Temperatur : 1 g2 m N5
es temperatura : 1 g2 m N1
it temperatura : 1 g2 m N2

concept season.n 7 14 S*
nl seizoen : 1 g3 m N1
nl jaargetijde : 1 g3 l2 m N1
en season : 1 m N1
fr saison : 1 g2 m N1
de Jahreszeit : 1 g2 m N5
es estación : 1 g2 m N4
es temporada : 1b g2 m N1
it stagione : 1 g2 m N3

# Landscape.

concept earth.n.planet 7 9
nl aarde : 1 g4 m N0
en earth : 1 m N0
fr terre : 1 g2 m N1
de Erde : 1 g2 m N0
es tierra : 1 g2 m N1
it terra : 1 g2 m N2

concept soil.n 7 9 S*
nl aarde : 1 g4 m N0
nl grond : 1 g4 m N1
en soil : 1 m N1
en earth : 1 m N0
fr terre : 1 g2 m N1
fr sol : 1b g1 m N1
de Erde : 1 g2 m N0
de Boden : 1 g1 m N9
es tierra : 1 g2 m N1
it terra : 1 g2 m N2
it suolo : 1 g1 m N1

concept world.n 7 9
nl wereld : 1 g4 m N1
en world : 1 m N1
fr monde : 1 g1 m N1
de Welt : 1 g2 m N5
es mundo : 1 g1 m N1
it mondo : 1 g1 m N1

concept country.n.state 7 24
nl land : 1 g3 m N1
en country : 1 m N3
fr pays : 1 g1 m N2
de Land : 1 g3 m N3
es país : 1 g1 m N2
it paese : 1 g1 m N3

concept countryside.n 7 9 S*
nl platteland : 1 g3 m N0
en countryside : 1 m N0
en country : 1b m N0
fr campagne : 1 g2 m N1
de Land : 1 g3 m N0
es campo : 1 g1 m N1
it campagna : 1 g2 m N2

concept land.n 7 9
nl land : 1 g3 m N0
en land : 1 m N1
fr terre : 1 g2 m N1
de Land : 1 g3 m N0
es tierra : 1 g2 m N1
it terra : 1 g2 m N2

concept sea.n 7 9 S*
nl zee : 1 g4 m N9
en sea : 1 m N1
fr mer : 1 g2 m N1
de Meer : 1 g3 m N1
de See : 1b g2 m N5
es mar : 1 g1 m N2
it mare : 1 g1 m N3

concept ocean.n 7 9
nl oceaan : 1 g4 m N3
en ocean : 1 m N1
fr océan : 1 g1 m N1
de Ozean : 1 g1 m N1
es océano : 1 g1 m N1
it oceano : 1 g1 m N1

concept river.n 7 9 S*
nl rivier : 1 g4 m N1
nl stroom : 1b g4 m N3
en river : 1 m N1
fr rivière : 1 g2 m N1
fr fleuve : 1 g1 m N1
de Fluss : 1 g1 m N2
de Strom : 1b g1 m N2
es río : 1 g1 m N1
it fiume : 1 g1 m N3

concept lake.n 7 9
nl meer : 1 g3 m N3
en lake : 1 m N1
fr lac : 1 g1 m N1
de See : 1 g1 m N205
es lago : 1 g1 m N1
it lago : 1 g1 m N5

concept mountain.n 7 9 S*
nl berg : 1 g4 m N1
en mountain : 1 m N1
fr montagne : 1 g2 m N1
fr mont : 1 g1 m N1
de Berg : 1 g1 m N1
es montaña : 1 g2 m N1
es monte : 1 g1 m N1
it montagna : 1 g2 m N2
it monte : 1 g1 m N3

concept hill.n 7 9 S*
nl heuvel : 1 g4 m N6
en hill : 1 m N1
fr colline : 1 g2 m N1
de Hügel : 1 g1 m N8
es colina : 1 g2 m N1
it collina : 1 g2 m N2
it colle : 1 g1 m N3

concept valley.n 7 9 S*
nl dal : 1 g3 m N1
nl vallei : 1 g4 m N1
en valley : 1 m N1
fr vallée : 1 g2 m N1
de Tal : 1 g3 m N3
es valle : 1 g1 m N1
it valle : 1 g2 m N3

concept island.n 7 9
nl eiland : 1 g3 m N1
en island : 1 m N1
fr île : 1 g2 m N1
de Insel : 1 g2 m N4
es isla : 1 g2 m N1
it isola : 1 g2 m N2

concept beach.n 7 9
nl strand : 1 g3 m N1
en beach : 1 m N2
fr plage : 1 g2 m N1
de Strand : 1 g1 m N2
es playa : 1 g2 m N1
it spiaggia : 1 g2 m N8

concept coast.n 7 9
nl kust : 1 g4 m N1
en coast : 1 m N1
fr côte : 1 g2 m N1
de Küste : 1 g2 m N4
es costa : 1 g2 m N1
it costa : 1 g2 m N2

concept bank.n.river 7 9 S*
nl oever : 1 g4 m N6
nl wal : 1b g4 m N2
en bank : 1 m N1
en shore : 1b m N1
fr rive : 1 g2 m N1
fr berge : 1 g2 m N1
de Ufer : 1 g3 m N8
es orilla : 1 g2 m N1
es ribera : 1 g2 m N1
it riva : 1 g2 m N2
it sponda : 1 g2 m N2

concept field.n 7 9 S*
nl veld : 1 g3 m N1
nl akker : 1b g4 m N6
en field : 1 m N1
fr champ : 1 g1 m N1
de Feld : 1 g3 m N3
de Acker : 1b g1 m N9
es campo : 1 g1 m N1
it campo : 1 g1 m N1

concept stone.n 7 9 S*
nl steen : 1 g4 m N3
en stone : 1 m N1
en rock : 1b m N1
fr pierre : 1 g2 m N1
fr caillou : 1b g1 m N4
de Stein : 1 g1 m N1
es piedra : 1 g2 m N1
it pietra : 1 g2 m N2
it sasso : 1 g1 m N1

concept sand.n 7 9
nl zand : 1 g3 m N0
en sand : 1 m N1
fr sable : 1 g1 m N1
de Sand : 1 g1 m N0
es arena : 1 g2 m N1
it sabbia : 1 g2 m N2

concept fire.n 7 S*
nl vuur : 1 g3 m N3
nl brand : 1b g4 m N1
en fire : 1 m N1
fr feu : 1 g1 m N4
fr incendie : 1b g1 m N1
de Feuer : 1 g3 m N8
de Brand : 1b g1 m N2
es fuego : 1 g1 m N1
es incendio : 1b g1 m N1
it fuoco : 1 g1 m N5
it incendio : 1b g1 m N10

concept light.n 7
nl licht : 1 g3 m N1
en light : 1 m N1
fr lumière : 1 g2 m N1
de Licht : 1 g3 m N3
es luz : 1 g2 m N3
it luce : 1 g2 m N3

concept darkness.n 7 S*
nl duisternis : 1 g4 m N2
nl donker : 1 g3 m N0
en darkness : 1 m N0
en dark : 1 m N0
fr obscurité : 1 g2 m N1
de Dunkelheit : 1 g2 m N5
es oscuridad : 1 g2 m N2
it buio : 1 g1 m N0
it oscurità : 1 g2 m N4

concept nature.n 7 9
nl natuur : 1 g4 m N0
en nature : 1 m N0
fr nature : 1 g2 m N1
de Natur : 1 g2 m N5
es naturaleza : 1 g2 m N1
it natura : 1 g2 m N2

concept colour.n 7 28 S*
nl kleur : 1 g4 m N1
en colour : 1 k2 m N1
en color : 1 k3 m N1
fr couleur : 1 g2 m N1
de Farbe : 1 g2 m N4
es color : 1 g1 m N2
it colore : 1 g1 m N3

# Materials.

concept gold.n 7 18
nl goud : 1 g3 n2 m N0
en gold : 1 n2 m N0
fr or : 1 g1 n2 m N0
de Gold : 1 g3 n2 m N0
es oro : 1 g1 n2 m N0
it oro : 1 g1 n2 m N0

concept silver.n 7 18
nl zilver : 1 g3 n2 m N0
en silver : 1 n2 m N0
fr argent : 1 g1 n2 m N0
de Silber : 1 g3 n2 m N0
es plata : 1 g2 n2 m N0
it argento : 1 g1 n2 m N0

concept iron.n.metal 7 18
nl ijzer : 1 g3 n2 m N0
en iron : 1 n2 m N0
fr fer : 1 g1 n2 m N0
de Eisen : 1 g3 n2 m N0
es hierro : 1 g1 n2 m N0
it ferro : 1 g1 n2 m N0

concept metal.n 7 18
nl metaal : 1 g3 m N3
en metal : 1 m N1
fr métal : 1 g1 m N3
de Metall : 1 g3 m N1
es metal : 1 g1 m N2
it metallo : 1 g1 m N1
