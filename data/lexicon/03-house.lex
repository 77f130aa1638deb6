# Quilvera demo lexicon: house and household, furniture, clothing, tools.

concept house.n 7 5
nl huis : 1 g3 m N5
en house : 1 m N1
fr maison : 1 g2 m N1
de Haus : 1 g3 m N3
es casa : 1 g2 m N1
it casa : 1 g2 m N2

concept home.n 7 5 S*
nl thuis : 1 g3 m N0
en home : 1 m N1
fr foyer : 1 g1 m N1
fr chez-soi : 1 g1 m N2
de Zuhause : 1 g3 m N0
de Heim : 1 g3 m N1
es hogar : 1 g1 m N2
it casa : 1 g2 m N2
it focolare : 1b g1 m N3

concept apartment.n 7 5 S*
nl appartement : 1 g3 m N1
nl flat : 1 g4 m N6
en flat : 1 k2 m N1
en apartment : 1 k3 m N1
fr appartement : 1 g1 m N1
de Wohnung : 1 g2 m N5
es piso : 1 g1 k7 m N1
es apartamento : 1 g1 m N1
es departamento : 1 g1 k6 m N1
it appartamento : 1 g1 m N1

concept building.n 7 S*
nl gebouw : 1 g3 m N1
en building : 1 m N1
fr bâtiment : 1 g1 m N1
fr immeuble : 1b g1 m N1
de Gebäude : 1 g3 m N8
es edificio : 1 g1 m N1
it edificio : 1 g1 m N10
it palazzo : 1b g1 m N1

concept room.n 7 5 S*
nl kamer : 1 g4 m N6
nl vertrek : 1 g3 l2 m N2
en room : 1 m N1
fr pièce : 1 g2 m N1
fr salle : 1b g2 m N1
de Zimmer : 1 g3 m N8
de Raum : 1 g1 m N2
es habitación : 1 g2 m N4
es cuarto : 1 g1 m N1
it stanza : 1 g2 m N2
it camera : 1b g2 m N2

concept bedroom.n 7 5 S*
nl slaapkamer : 1 g4 m N6
en bedroom : 1 m N1
fr chambre : 1 g2 m N1
fr chambre à coucher : 1 g2 m N1x1
de Schlafzimmer : 1 g3 m N8
es dormitorio : 1 g1 m N1
es habitación : 1b g2 m N4
it camera da letto : 1 g2 m N1x2
it camera : 1b g2 m N2

concept kitchen.n 7 5
nl keuken : 1 g4 m N6
en kitchen : 1 m N1
fr cuisine : 1 g2 m N1
de Küche : 1 g2 m N4
es cocina : 1 g2 m N1
it cucina : 1 g2 m N2

concept bathroom.n 7 5 S*
nl badkamer : 1 g4 m N6
en bathroom : 1 m N1
fr salle de bains : 1 g2 m N1x1
de Badezimmer : 1 g3 m N8
de Bad : 1 g3 m N3
es baño : 1 g1 m N1
es cuarto de baño : 1 g1 m N1x1
it bagno : 1 g1 m N1
it stanza da bagno : 1 g2 m N1x2

concept toilet.n 7 5 S*
nl toilet : 1 g3 m N2
nl wc : 1 g4 m N7
en toilet : 1 m N1
en loo : 1 k2 l1 m N1
fr toilettes : 1 g2 n1 m N6
de Toilette : 1 g2 m N4
de Klo : 1 g3 l1 m N7
es servicio : 1 g1 m N1
es aseo : 1 g1 k7 m N1
es baño : 1b g1 m N1
it gabinetto : 1 g1 m N1
it toilette : 1 g2 m N4
it bagno : 1b g1 m N1

concept living_room.n 7 5 S*
nl woonkamer : 1 g4 m N6
nl huiskamer : 1 g4 m N6
en living room : 1 m N2x1
en sitting room : 1 k2 m N2x1
en lounge : 1 k2 m N1
fr salon : 1 g1 m N1
fr séjour : 1 g1 m N1
de Wohnzimmer : 1 g3 m N8
es salón : 1 g1 m N4
es sala de estar : 1 g2 m N1x1
it soggiorno : 1 g1 m N1
it salotto : 1 g1 m N1

concept garden.n 7 5 S*
nl tuin : 1 g4 m N1
en garden : 1 m N1
en yard : 1b k3 m N1
fr jardin : 1 g1 m N1
de Garten : 1 g1 m N9
es jardín : 1 g1 m N4
it giardino : 1 g1 m N1

concept door.n 7 5
nl deur : 1 g4 m N1
en door : 1 m N1
fr porte : 1 g2 m N1
de Tür : 1 g2 m N5
es puerta : 1 g2 m N1
it porta : 1 g2 m N2

concept window.n 7 5 S*
nl raam : 1 g3 m N3
nl venster : 1 g3 m N6
en window : 1 m N1
fr fenêtre : 1 g2 m N1
de Fenster : 1 g3 m N8
es ventana : 1 g2 m N1
it finestra : 1 g2 m N2

concept wall.n 7 5 S*
nl muur : 1 g4 m N3
nl wand : 1 g4 m N1
en wall : 1 m N1
fr mur : 1 g1 m N1
de Wand : 1 g2 m N2
de Mauer : 1 g2 m N4
es pared : 1 g2 m N2
es muro : 1 g1 m N1
it muro : 1 g1 m N1
it parete : 1 g2 m N3

concept floor.n.ground 7 5 S*
nl vloer : 1 g4 m N1
en floor : 1 m N1
fr sol : 1 g1 m N1
fr plancher : 1 g1 m N1
de Boden : 1 g1 m N9
de Fußboden : 1 g1 m N9
es suelo : 1 g1 m N1
es piso : 1b g1 k6 m N1
it pavimento : 1 g1 m N1

concept floor.n.storey 7 5 S*
nl verdieping : 1 g4 m N1
nl etage : 1 g4 m N6
en floor : 1 m N1
en storey : 1 k2 m N1
en story : 1 k3 m N3
fr étage : 1 g1 m N1
de Stockwerk : 1 g3 m N1
de Etage : 1 g2 m N4
de Geschoss : 1 g3 m N1
es piso : 1 g1 m N1
es planta : 1 g2 m N1
it piano : 1 g1 m N1

concept ceiling.n 7 5
nl plafond : 1 g3 m N6
en ceiling : 1 m N1
fr plafond : 1 g1 m N1
de Decke : 1 g2 m N4
es techo : 1 g1 m N1
it soffitto : 1 g1 m N1

concept roof.n 7 5 S*
nl dak : 1 g3 m N1
en roof : 1 m N1
fr toit : 1 g1 m N1
de Dach : 1 g3 m N3
es tejado : 1 g1 m N1
es techo : 1 g1 m N1
it tetto : 1 g1 m N1

concept stairs.n 7 5 S*
nl trap : 1 g4 m N2
en stairs : 1 n1 m N6
en staircase : 1 m N1
fr escalier : 1 g1 m N1
de Treppe : 1 g2 m N4
es escalera : 1 g2 m N1
it scala : 1 g2 m N2

concept balcony.n 7 5
nl balkon : 1 g3 m N6
en balcony : 1 m N3
fr balcon : 1 g1 m N1
de Balkon : 1 g1 m N7
es balcón : 1 g1 m N4
it balcone : 1 g1 m N3

concept cellar.n 7 5 S*
nl kelder : 1 g4 m N6
en cellar : 1 m N1
en basement : 1b m N1
fr cave : 1 g2 m N1
fr sous-sol : 1b g1 m N1
de Keller : 1 g1 m N8
es sótano : 1 g1 m N1
es bodega : 1b g2 m N1
it cantina : 1 g2 m N2
it scantinato : 1 g1 m N1

concept garage.n 7 5
nl garage : 1 g4 m N6
en garage : 1 m N1
fr garage : 1 g1 m N1
de Garage : 1 g2 m N4
es garaje : 1 g1 m N1
it garage : 1 g1 m N4

concept key.n 7 5 S*
nl sleutel : 1 g4 m N6
en key : 1 m N1
fr clé : 1 g2 m N1
fr clef : 1 g2 m N1
de Schlüssel : 1 g1 m N8
es llave : 1 g2 m N1
it chiave : 1 g2 m N3

concept heating.n 7 5
nl verwarming : 1 g4 m N1
en heating : 1 m N0
fr chauffage : 1 g1 m N1
de Heizung : 1 g2 m N5
es calefacción : 1 g2 m N4
it riscaldamento : 1 g1 m N1

concept address.n 7 17
nl adres : 1 g3 m N2
en address : 1 m N2
fr adresse : 1 g2 m N1
de Adresse : 1 g2 m N4
es dirección : 1 g2 m N4
it indirizzo : 1 g1 m N1

# Furniture.

concept furniture.n 7 26 S*
nl meubel : 1 g3 m N6
nl meubilair : 1 g3 m N0
en furniture : 1 n2 m N0
fr meuble : 1 g1 m N1
fr mobilier : 1 g1 m N0
de Möbel : 1 g3 m N8
de Möbelstück : 1 g3 m N1
es mueble : 1 g1 m N1
es mobiliario : 1 g1 m N0
it mobile : 1 g1 m N3
it arredamento : 1 g1 m N0

concept table.n 7 26 S*
nl tafel : 1 g4 m N6
en table : 1 m N1
fr table : 1 g2 m N1
de Tisch : 1 g1 m N1
es mesa : 1 g2 m N1
it tavolo : 1 g1 m N1
it tavola : 1 g2 m N2

concept chair.n 7 26
nl stoel : 1 g4 m N1
en chair : 1 m N1
fr chaise : 1 g2 m N1
de Stuhl : 1 g1 m N2
es silla : 1 g2 m N1
it sedia : 1 g2 m N2

concept armchair.n 7 26 S*
nl fauteuil : 1 g4 m N6
nl leunstoel : 1 g4 m N1
en armchair : 1 m N1
fr fauteuil : 1 g1 m N1
de Sessel : 1 g1 m N8
es sillón : 1 g1 m N4
it poltrona : 1 g2 m N2

concept sofa.n 7 26 S*
nl bank : 1 g4 m N1
nl sofa : 1 g4 m N7
en sofa : 1 m N1
en couch : 1 m N2
fr canapé : 1 g1 m N1
fr sofa : 1 g1 m N1
de Sofa : 1 g3 m N7
de Couch : 1 g2 m N7
es sofá : 1 g1 m N1
it divano : 1 g1 m N1
it sofà : 1 g1 m N4

concept bench.n 7 26 S*
nl bank : 1 g4 m N1
en bench : 1 m N2
fr banc : 1 g1 m N1
de Bank : 1 g2 m N2
es banco : 1 g1 m N1
it panchina : 1 g2 m N2
it panca : 1 g2 m N7

concept bed.n 7 26
nl bed : 1 g3 m N2
en bed : 1 m N1
fr lit : 1 g1 m N1
de Bett : 1 g3 m N5
es cama : 1 g2 m N1
it letto : 1 g1 m N1

concept cupboard.n 7 26 S*
nl kast : 1 g4 m N1
en cupboard : 1 m N1
en closet : 1 k3 m N1
en wardrobe : 1b m N1
fr armoire : 1 g2 m N1
fr placard : 1 g1 m N1
de Schrank : 1 g1 m N2
es armario : 1 g1 m N1
it armadio : 1 g1 m N10

concept shelf.n 7 26 S*
nl plank : 1 g4 m N1
en shelf : 1 m N4
fr étagère : 1 g2 m N1
fr rayon : 1b g1 m N1
de Regal : 1 g3 m N1
de Brett : 1b g3 m N3
es estante : 1 g1 m N1
es balda : 1 g2 k7 m N1
it mensola : 1 g2 m N2
it ripiano : 1 g1 m N1

concept lamp.n 7 26 S*
nl lamp : 1 g4 m N1
en lamp : 1 m N1
en light : 1b m N1
fr lampe : 1 g2 m N1
de Lampe : 1 g2 m N4
es lámpara : 1 g2 m N1
it lampada : 1 g2 m N2

concept mirror.n 7 26 S*
nl spiegel : 1 g4 m N6
en mirror : 1 m N1
fr miroir : 1 g1 m N1
fr glace : 1 g2 m N1
de Spiegel : 1 g1 m N8
es espejo : 1 g1 m N1
it specchio : 1 g1 m N10

concept carpet.n 7 26 S*
nl tapijt : 1 g3 m N1
nl kleed : 1b g3 m N3
en carpet : 1 m N1
en rug : 1b m N1
fr tapis : 1 g1 m N2
de Teppich : 1 g1 m N1
es alfombra : 1 g2 m N1
it tappeto : 1 g1 m N1

concept curtain.n 7 26 S*
nl gordijn : 1 g3 m N1
en curtain : 1 m N1
fr rideau : 1 g1 m N4
de Vorhang : 1 g1 m N2
de Gardine : 1b g2 m N4
es cortina : 1 g2 m N1
it tenda : 1 g2 m N2

concept clock.n 7 5 S*
nl klok : 1 g4 m N2
en clock : 1 m N1
fr horloge : 1 g2 m N1
fr pendule : 1 g2 m N1
de Uhr : 1 g2 m N5
es reloj : 1 g1 m N2
it orologio : 1 g1 m N10

concept watch.n 7 4 S*
nl horloge : 1 g3 m N6
en watch : 1 m N2
fr montre : 1 g2 m N1
de Armbanduhr : 1 g2 m N5
de Uhr : 1b g2 m N5
es reloj : 1 g1 m N2
es reloj de pulsera : 1 g1 m N1x2
it orologio : 1 g1 m N10

concept telephone.n 7 17 S*
nl telefoon : 1 g4 m N6
en telephone : 1 m N1
en phone : 1 m N1
fr téléphone : 1 g1 m N1
de Telefon : 1 g3 m N1
es teléfono : 1 g1 m N1
it telefono : 1 g1 m N1

concept mobile_phone.n 7 17 S*
nl mobiele telefoon : 1 g4 m N2x6
nl mobieltje : 1 g3 l1 m N6
nl gsm : 1 g4 k1 m N7
en mobile phone : 1 k2 m N2x1
en mobile : 1 k2 l1 m N1
en cell phone : 1 k3 m N2x1
fr portable : 1 g1 m N1
fr téléphone portable : 1 g1 m N53
de Handy : 1 g3 m N7
de Mobiltelefon : 1 g3 m N1
es móvil : 1 g1 k7 m N2
es celular : 1 g1 k6 m N2
it cellulare : 1 g1 m N3
it telefonino : 1 g1 l1 m N1

concept television.n 7 17 S*
nl televisie : 1 g4 m N6
nl tv : 1 g4 m N7
en television : 1 m N1
en TV : 1 m N1
fr télévision : 1 g2 m N1
fr télé : 1 g2 l1 m N1
de Fernseher : 1 g1 m N8
de Fernsehen : 1b g3 m N0
es televisión : 1 g2 m N4
es tele : 1 g2 l1 m N1
it televisione : 1 g2 m N3
it televisore : 1 g1 m N3
it tivù : 1 g2 l1 m N4

concept radio.n 7 17
nl radio : 1 g4 m N7
en radio : 1 m N1
fr radio : 1 g2 m N1
de Radio : 1 g3 m N7
es radio : 1 g2 m N1
it radio : 1 g2 m N4

concept computer.n 7 23 S*
nl computer : 1 g4 m N6
en computer : 1 m N1
fr ordinateur : 1 g1 m N1
de Computer : 1 g1 m N8
de Rechner : 1 g1 m N8
es ordenador : 1 g1 k7 m N2
es computadora : 1 g2 k6 m N1
it computer : 1 g1 m N4

concept refrigerator.n 7 5 S*
nl koelkast : 1 g4 m N1
nl ijskast : 1 g4 m N1
en fridge : 1 m N1
en refrigerator : 1 l2 m N1
fr réfrigérateur : 1 g1 m N1
fr frigo : 1 g1 l1 m N1
de Kühlschrank : 1 g1 m N2
es nevera : 1 g2 k7 m N1
es frigorífico : 1 g1 k7 m N1
es refrigerador : 1 g1 k6 m N2
it frigorifero : 1 g1 m N1
it frigo : 1 g1 l1 m N4

concept stove.n 7 5 S*
nl fornuis : 1 g3 m N5
en cooker : 1 k2 m N1
en stove : 1 k3 m N1
fr cuisinière : 1 g2 m N1
de Herd : 1 g1 m N1
es cocina : 1 g2 m N1
it cucina : 1 g2 m N2
it fornello : 1 g1 m N1

concept oven.n 7 5 S*
nl oven : 1 g4 m N6
en oven : 1 m N1
fr four : 1 g1 m N1
de Ofen : 1 g1 m N9
de Backofen : 1 g1 m N9
es horno : 1 g1 m N1
it forno : 1 g1 m N1

concept washing_machine.n 7 5 S*
nl wasmachine : 1 g4 m N6
en washing machine : 1 m N2x1
fr machine à laver : 1 g2 m N1x1
fr lave-linge : 1 g1 m N2
de Waschmaschine : 1 g2 m N4
es lavadora : 1 g2 m N1
it lavatrice : 1 g2 m N3

concept bath.n 7 5 S*
nl bad : 1 g3 m N1
nl badkuip : 1 g4 m N1
en bath : 1 m N1
en bathtub : 1 m N1
fr baignoire : 1 g2 m N1
fr bain : 1b g1 m N1
de Badewanne : 1 g2 m N4
de Wanne : 1 g2 m N4
es bañera : 1 g2 m N1
it vasca da bagno : 1 g2 m N1x7
it vasca : 1 g2 m N7

concept shower.n 7 5
nl douche : 1 g4 m N6
en shower : 1 m N1
fr douche : 1 g2 m N1
de Dusche : 1 g2 m N4
es ducha : 1 g2 m N1
it doccia : 1 g2 m N8

concept soap.n 7 5
nl zeep : 1 g4 m N3
en soap : 1 m N1
fr savon : 1 g1 m N1
de Seife : 1 g2 m N4
es jabón : 1 g1 m N4
it sapone : 1 g1 m N3

concept towel.n 7 5
nl handdoek : 1 g4 m N1
en towel : 1 m N1
fr serviette : 1 g2 m N1
de Handtuch : 1 g3 m N3
es toalla : 1 g2 m N1
it asciugamano : 1 g1 m N1

concept toothbrush.n 7 5 S*
nl tandenborstel : 1 g4 m N6
en toothbrush : 1 m N2
fr brosse à dents : 1 g2 m N1x1
de Zahnbürste : 1 g2 m N4
es cepillo de dientes : 1 g1 m N1x1
it spazzolino : 1 g1 m N1
it spazzolino da denti : 1 g1 m N1x1

concept blanket.n 7 5 S*
nl deken : 1 g4 m N6
en blanket : 1 m N1
fr couverture : 1 g2 m N1
de Decke : 1 g2 m N4
es manta : 1 g2 m N1
es cobija : 1 g2 k6 m N1
it coperta : 1 g2 m N2

concept pillow.n 7 5 S*
nl kussen : 1 g3 m N6
en pillow : 1 m N1
en cushion : 1b m N1
fr oreiller : 1 g1 m N1
fr coussin : 1b g1 m N1
de Kopfkissen : 1 g3 m N8
de Kissen : 1 g3 m N8
es almohada : 1 g2 m N1
es cojín : 1b g1 m N4
it cuscino : 1 g1 m N1
it guanciale : 1 g1 m N3

concept sheet.n.bed 7 5 S*
nl laken : 1 g3 m N6
en sheet : 1 m N1
fr drap : 1 g1 m N1
de Bettlaken : 1 g3 m N8
de Laken : 1 g3 m N8
es sábana : 1 g2 m N1
it lenzuolo : 1 g1 m N14

concept candle.n 7 5
nl kaars : 1 g4 m N1
en candle : 1 m N1
fr bougie : 1 g2 m N1
de Kerze : 1 g2 m N4
es vela : 1 g2 m N1
it candela : 1 g2 m N2

# Kitchen things.

concept plate.n 7 5
nl bord : 1 g3 m N1
en plate : 1 m N1
fr assiette : 1 g2 m N1
de Teller : 1 g1 m N8
es plato : 1 g1 m N1
it piatto : 1 g1 m N1

concept cup.n 7 5 S*
nl kop : 1 g4 m N2
nl kopje : 1 g3 m N6
en cup : 1 m N1
fr tasse : 1 g2 m N1
de Tasse : 1 g2 m N4
es taza : 1 g2 m N1
it tazza : 1 g2 m N2

concept glass.n.drinking 7 5 S*
nl glas : 1 g3 m N5
en glass : 1 m N2
fr verre : 1 g1 m N1
de Glas : 1 g3 m N3
es vaso : 1 g1 m N1
es copa : 1b g2 m N1
it bicchiere : 1 g1 m N3

concept glass.n.material 7 18 S*
nl glas : 1 g3 n2 m N0
en glass : 1 n2 m N0
fr verre : 1 g1 n2 m N0
de Glas : 1 g3 n2 m N0
es vidrio : 1 g1 n2 m N0
es cristal : 1b g1 n2 m N0
it vetro : 1 g1 n2 m N0

concept bottle.n 7 5
nl fles : 1 g4 m N2
en bottle : 1 m N1
fr bouteille : 1 g2 m N1
de Flasche : 1 g2 m N4
es botella : 1 g2 m N1
it bottiglia : 1 g2 m N2

concept knife.n 7 5
nl mes : 1 g3 m N2
en knife : 1 m N4
fr couteau : 1 g1 m N4
de Messer : 1 g3 m N8
es cuchillo : 1 g1 m N1
it coltello : 1 g1 m N1

concept fork.n 7 5
nl vork : 1 g4 m N1
en fork : 1 m N1
fr fourchette : 1 g2 m N1
de Gabel : 1 g2 m N4
es tenedor : 1 g1 m N2
it forchetta : 1 g2 m N2

concept spoon.n 7 5 S*
nl lepel : 1 g4 m N6
en spoon : 1 m N1
fr cuillère : 1 g2 m N1
fr cuiller : 1 g2 m N1
de Löffel : 1 g1 m N8
es cuchara : 1 g2 m N1
it cucchiaio : 1 g1 m N10

concept pan.n 7 5 S*
nl pan : 1 g4 m N2
en pan : 1 m N1
en saucepan : 1 m N1
fr casserole : 1 g2 m N1
fr poêle : 1b g2 m N1
de Topf : 1 g1 m N2
de Pfanne : 1b g2 m N4
es cacerola : 1 g2 m N1
es olla : 1 g2 m N1
es sartén : 1b g2 m N4
it pentola : 1 g2 m N2
it padella : 1b g2 m N2

concept bag.n 7 S*
nl tas : 1 g4 m N2
nl zak : 1b g4 m N2
en bag : 1 m N1
fr sac : 1 g1 m N1
de Tasche : 1 g2 m N4
de Tüte : 1b g2 m N4
es bolsa : 1 g2 m N1
es bolso : 1b g1 m N1
it borsa : 1 g2 m N2
it sacchetto : 1b g1 m N1

concept box.n 7 S*
nl doos : 1 g4 m N5
en box : 1 m N2
fr boîte : 1 g2 m N1
de Schachtel : 1 g2 m N4
de Kiste : 1b g2 m N4
de Karton : 1b g1 m N7
es caja : 1 g2 m N1
it scatola : 1 g2 m N2

concept dustbin.n 7 5 S*
nl vuilnisbak : 1 g4 m N2
nl prullenbak : 1b g4 m N2
en bin : 1 k2 m N1
en dustbin : 1 k2 m N1
en trash can : 1 k3 m N2x1
fr poubelle : 1 g2 m N1
de Mülleimer : 1 g1 m N8
de Abfalleimer : 1 g1 m N8
es cubo de la basura : 1 g1 k7 m N1x1
es basurero : 1 g1 k6 m N1
es papelera : 1b g2 m N1
it pattumiera : 1 g2 m N2
it cestino : 1b g1 m N1

concept rubbish.n 7 5 S*
nl afval : 1 g3 m N0
nl vuilnis : 1 g5 m N0
en rubbish : 1 k2 m N0
en garbage : 1 k3 m N0
en trash : 1 k3 m N0
en waste : 1 m N0
fr ordures : 1 g2 n1 m N6
fr déchets : 1 g1 n1 m N6
de Müll : 1 g1 m N0
de Abfall : 1 g1 m N0
es basura : 1 g2 m N0
it spazzatura : 1 g2 m N0
it rifiuti : 1 g1 n1 m N16

# Clothing.

concept clothes.n 7 4 S*
nl kleding : 1 g4 m N0
nl kleren : 1 n1 m N12
en clothes : 1 n1 m N6
en clothing : 1 m N0
fr vêtements : 1 g1 n1 m N6
de Kleidung : 1 g2 m N0
de Kleider : 1 n1 m N19
es ropa : 1 g2 m N0
it vestiti : 1 g1 n1 m N16
it abbigliamento : 1 g1 m N0

concept dress.n 7 4 S*
nl jurk : 1 g4 m N1
en dress : 1 m N2
fr robe : 1 g2 m N1
de Kleid : 1 g3 m N3
es vestido : 1 g1 m N1
it vestito : 1 g1 m N1
it abito : 1 g1 m N1

concept skirt.n 7 4
nl rok : 1 g4 m N2
en skirt : 1 m N1
fr jupe : 1 g2 m N1
de Rock : 1 g1 m N2
es falda : 1 g2 m N1
it gonna : 1 g2 m N2

concept trousers.n 7 4 S*
nl broek : 1 g4 m N1
en trousers : 1 k2 n1 m N6
en pants : 1 k3 n1 m N6
fr pantalon : 1 g1 m N1
de Hose : 1 g2 m N4
es pantalón : 1 g1 m N4
es pantalones : 1 g1 n1 m N8
it pantaloni : 1 g1 n1 m N16

concept shirt.n 7 4 S*
nl overhemd : 1 g3 m N1
nl hemd : 1b g3 m N1
en shirt : 1 m N1
fr chemise : 1 g2 m N1
de Hemd : 1 g3 m N5
es camisa : 1 g2 m N1
it camicia : 1 g2 m N9

concept t-shirt.n 7 4 S*
nl T-shirt : 1 g3 m N6
en T-shirt : 1 m N1
fr tee-shirt : 1 g1 m N1
de T-Shirt : 1 g3 m N7
es camiseta : 1 g2 m N1
it maglietta : 1 g2 m N2

concept sweater.n 7 4 S*
nl trui : 1 g4 m N1
en sweater : 1 m N1
en jumper : 1 k2 m N1
en pullover : 1 m N1
fr pull : 1 g1 m N1
fr pull-over : 1 g1 m N1
de Pullover : 1 g1 m N8
de Pulli : 1 g1 l1 m N7
es jersey : 1 g1 k7 m N51
es suéter : 1 g1 k6 m N2
it maglione : 1 g1 m N3

concept jacket.n 7 4 S*
nl jack : 1 g3 m N6
nl jasje : 1b g3 m N6
en jacket : 1 m N1
fr veste : 1 g2 m N1
fr blouson : 1b g1 m N1
de Jacke : 1 g2 m N4
es chaqueta : 1 g2 m N1
es cazadora : 1b g2 m N1
it giacca : 1 g2 m N7

concept coat.n 7 4
nl jas : 1 g4 m N2
en coat : 1 m N1
fr manteau : 1 g1 m N4
de Mantel : 1 g1 m N9
es abrigo : 1 g1 m N1
it cappotto : 1 g1 m N1

concept suit.n 7 4 S*
nl pak : 1 g3 m N2
nl kostuum : 1 g3 m N6
en suit : 1 m N1
fr costume : 1 g1 m N1
fr complet : 1 g1 l4 m N1
de Anzug : 1 g1 m N2
es traje : 1 g1 m N1
it abito : 1 g1 m N1
it completo : 1 g1 m N1

concept pyjamas.n 7 4 S*
nl pyjama : 1 g4 m N7
en pyjamas : 1 k2 n1 m N6
en pajamas : 1 k3 n1 m N6
fr pyjama : 1 g1 m N1
de Schlafanzug : 1 g1 m N2
de Pyjama : 1 g1 m N7
es pijama : 1 g1 m N1
it pigiama : 1 g1 m N4

concept shoe.n 7 4 S*
nl schoen : 1 g4 m N1
en shoe : 1 m N1
fr chaussure : 1 g2 m N1
fr soulier : 1 g1 l4 m N1
de Schuh : 1 g1 m N1
es zapato : 1 g1 m N1
it scarpa : 1 g2 m N2

concept sock.n 7 4 S*
nl sok : 1 g4 m N2
en sock : 1 m N1
fr chaussette : 1 g2 m N1
de Socke : 1 g2 m N4
de Strumpf : 1b g1 m N2
es calcetín : 1 g1 m N4
it calzino : 1 g1 m N1

concept boot.n 7 4
nl laars : 1 g4 m N5
en boot : 1 m N1
fr botte : 1 g2 m N1
de Stiefel : 1 g1 m N8
es bota : 1 g2 m N1
it stivale : 1 g1 m N3

concept hat.n 7 4
nl hoed : 1 g4 m N1
en hat : 1 m N1
fr chapeau : 1 g1 m N4
de Hut : 1 g1 m N2
es sombrero : 1 g1 m N1
it cappello : 1 g1 m N1

concept cap.n 7 4 S*
nl pet : 1 g4 m N2
en cap : 1 m N1
fr casquette : 1 g2 m N1
de Mütze : 1 g2 m N4
de Kappe : 1 g2 m N4
es gorra : 1 g2 m N1
it berretto : 1 g1 m N1

concept glove.n 7 4
nl handschoen : 1 g4 m N1
en glove : 1 m N1
fr gant : 1 g1 m N1
de Handschuh : 1 g1 m N1
es guante : 1 g1 m N1
it guanto : 1 g1 m N1

concept scarf.n 7 4 S*
nl sjaal : 1 g4 m N6
en scarf : 1 m N4
fr écharpe : 1 g2 m N1
fr foulard : 1b g1 m N1
de Schal : 1 g1 m N7
de Halstuch : 1b g3 m N3
es bufanda : 1 g2 m N1
it sciarpa : 1 g2 m N2

concept belt.n 7 4 S*
nl riem : 1 g4 m N1
nl ceintuur : 1 g4 m N6
en belt : 1 m N1
fr ceinture : 1 g2 m N1
de Gürtel : 1 g1 m N8
es cinturón : 1 g1 m N4
it cintura : 1 g2 m N2

concept pocket.n 7 4
nl zak : 1 g4 m N2
en pocket : 1 m N1
fr poche : 1 g2 m N1
de Tasche : 1 g2 m N4
es bolsillo : 1 g1 m N1
it tasca : 1 g2 m N7

concept button.n 7 4
nl knoop : 1 g4 m N3
en button : 1 m N1
fr bouton : 1 g1 m N1
de Knopf : 1 g1 m N2
es botón : 1 g1 m N4
it bottone : 1 g1 m N3

concept umbrella.n 7 4 S*
nl paraplu : 1 g4 m N7
en umbrella : 1 m N1
fr parapluie : 1 g1 m N1
de Regenschirm : 1 g1 m N1
de Schirm : 1 g1 m N1
es paraguas : 1 g1 m N6
it ombrello : 1 g1 m N1

concept glasses.n 7 4 S*
nl bril : 1 g4 m N2
en glasses : 1 n1 m N6
en spectacles : 1 n1 l2 m N6
fr lunettes : 1 g2 n1 m N6
de Brille : 1 g2 m N4
es gafas : 1 g2 n1 k7 m N8
es lentes : 1 g1 n1 k6 m N8
es anteojos : 1 g1 n1 k6 m N8
it occhiali : 1 g1 n1 m N16

concept ring.n.jewel 7 4 S*
nl ring : 1 g4 m N1
en ring : 1 m N1
fr bague : 1 g2 m N1
fr anneau : 1 g1 m N4
de Ring : 1 g1 m N1
es anillo : 1 g1 m N1
es sortija : 1 g2 m N1
it anello : 1 g1 m N1

concept wallet.n 7 S*
nl portemonnee : 1 g4 m N6
nl portefeuille : 1b g4 m N6
en wallet : 1 m N1
en purse : 1b m N1
fr portefeuille : 1 g1 m N1
fr porte-monnaie : 1 g1 m N2
de Portemonnaie : 1 g3 m N7
de Geldbörse : 1 g2 m N4
de Brieftasche : 1b g2 m N4
es cartera : 1 g2 m N1
es billetera : 1 g2 m N1
it portafoglio : 1 g1 m N10

# Tools.

concept hammer.n 7 27
nl hamer : 1 g4 m N6
en hammer : 1 m N1
fr marteau : 1 g1 m N4
de Hammer : 1 g1 m N9
es martillo : 1 g1 m N1
it martello : 1 g1 m N1

concept nail.n.metal 7 27 S*
nl spijker : 1 g4 m N6
nl nagel : 1b g4 m N6
en nail : 1 m N1
fr clou : 1 g1 m N1
de Nagel : 1 g1 m N9
es clavo : 1 g1 m N1
it chiodo : 1 g1 m N1

concept scissors.n 7 27
nl schaar : 1 g4 m N3
en scissors : 1 n1 m N6
fr ciseaux : 1 g1 n1 m N6
de Schere : 1 g2 m N4
es tijeras : 1 g2 n1 m N8
it forbici : 1 g2 n1 m N16

concept needle.n 7 27
nl naald : 1 g4 m N1
en needle : 1 m N1
fr aiguille : 1 g2 m N1
de Nadel : 1 g2 m N4
es aguja : 1 g2 m N1
it ago : 1 g1 m N5
