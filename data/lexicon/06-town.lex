# Quilvera demo lexicon: town, buildings, traffic and travel.

concept town.n 7 9 S*
nl stad : 1 g4 m N50
en town : 1 m N1
en city : 1 m N3
fr ville : 1 g2 m N1
de Stadt : 1 g2 m N2
es ciudad : 1 g2 m N2
it città : 1 g2 m N4

concept village.n 7 9 S*
nl dorp : 1 g3 m N1
en village : 1 m N1
fr village : 1 g1 m N1
de Dorf : 1 g3 m N3
es pueblo : 1 g1 m N1
es aldea : 1 g2 m N1
it paese : 1 g1 m N3
it villaggio : 1 g1 m N10

concept street.n 7 10 S*
nl straat : 1 g4 m N3
en street : 1 m N1
fr rue : 1 g2 m N1
de Straße : 1 g2 m N4
es calle : 1 g2 m N1
it strada : 1 g2 m N2
it via : 1 g2 m N2

concept road.n 7 10 S*
nl weg : 1 g4 m N1
en road : 1 m N1
fr route : 1 g2 m N1
de Straße : 1 g2 m N4
de Weg : 1b g1 m N1
es carretera : 1 g2 m N1
es camino : 1b g1 m N1
it strada : 1 g2 m N2

concept way.n.path 7 10 S*
nl weg : 1 g4 m N1
en way : 1 m N1
en path : 1b m N1
fr chemin : 1 g1 m N1
de Weg : 1 g1 m N1
es camino : 1 g1 m N1
it strada : 1 g2 m N2
it cammino : 1 g1 m N1
it via : 1b g2 m N2

concept square.n.town 7 9
nl plein : 1 g3 m N1
en square : 1 m N1
fr place : 1 g2 m N1
de Platz : 1 g1 m N2
es plaza : 1 g2 m N1
it piazza : 1 g2 m N2

concept bridge.n 7 9
nl brug : 1 g4 m N2
en bridge : 1 m N1
fr pont : 1 g1 m N1
de Brücke : 1 g2 m N4
es puente : 1 g1 m N1
it ponte : 1 g1 m N3

concept park.n 7 9
nl park : 1 g3 m N1,N6
en park : 1 m N1
fr parc : 1 g1 m N1
de Park : 1 g1 m N7
es parque : 1 g1 m N1
it parco : 1 g1 m N5

concept centre.n 7 9 S*
nl centrum : 1 g3 m N54
en centre : 1 k2 m N1
en center : 1 k3 m N1
fr centre : 1 g1 m N1
de Zentrum : 1 g3 m N15
de Mitte : 1b g2 m N4
es centro : 1 g1 m N1
it centro : 1 g1 m N1

concept church.n 7 20
nl kerk : 1 g4 m N1
en church : 1 m N2
fr église : 1 g2 m N1
de Kirche : 1 g2 m N4
es iglesia : 1 g2 m N1
it chiesa : 1 g2 m N2

concept castle.n 7 9 S*
nl kasteel : 1 g3 m N3
nl slot : 1 g3 m N1
en castle : 1 m N1
fr château : 1 g1 m N4
de Schloss : 1 g3 m N3
de Burg : 1b g2 m N5
es castillo : 1 g1 m N1
it castello : 1 g1 m N1

concept tower.n 7 9
nl toren : 1 g4 m N6
en tower : 1 m N1
fr tour : 1 g2 m N1
de Turm : 1 g1 m N2
es torre : 1 g2 m N1
it torre : 1 g2 m N3

concept lock.n 7 5
nl slot : 1 g3 m N1
en lock : 1 m N1
fr serrure : 1 g2 m N1
de Schloss : 1 g3 m N3
es cerradura : 1 g2 m N1
it serratura : 1 g2 m N2

concept shop.n 7 S*
nl winkel : 1 g4 m N6
en shop : 1 k2 m N1
en store : 1 k3 m N1
fr magasin : 1 g1 m N1
fr boutique : 1b g2 m N1
de Geschäft : 1 g3 m N1
de Laden : 1 g1 m N9
es tienda : 1 g2 m N1
it negozio : 1 g1 m N10

concept market.n 7
nl markt : 1 g4 m N1
en market : 1 m N1
fr marché : 1 g1 m N1
de Markt : 1 g1 m N2
es mercado : 1 g1 m N1
it mercato : 1 g1 m N1

concept supermarket.n 7
nl supermarkt : 1 g4 m N1
en supermarket : 1 m N1
fr supermarché : 1 g1 m N1
de Supermarkt : 1 g1 m N2
es supermercado : 1 g1 m N1
it supermercato : 1 g1 m N1

concept restaurant.n 7 3
nl restaurant : 1 g3 m N6
en restaurant : 1 m N1
fr restaurant : 1 g1 m N1
de Restaurant : 1 g3 m N7
es restaurante : 1 g1 m N1
it ristorante : 1 g1 m N3

concept cafe.n 7 3 S*
nl café : 1 g3 m N6
nl kroeg : 1 g4 l1 m N1
en café : 1 m N1
en pub : 1 k2 m N1
en bar : 1 m N1
fr café : 1 g1 m N1
fr bar : 1 g1 m N1
de Kneipe : 1 g2 m N4
de Lokal : 1 g3 m N1
de Café : 1b g3 m N7
de Bar : 1b g2 m N7
es bar : 1 g1 m N2
es cafetería : 1b g2 m N1
it bar : 1 g1 m N4
it caffè : 1 g1 m N4
it locale : 1 g1 m N3

concept hotel.n 7 10 S*
nl hotel : 1 g3 m N6
en hotel : 1 m N1
fr hôtel : 1 g1 m N1
de Hotel : 1 g3 m N7
es hotel : 1 g1 m N2
it albergo : 1 g1 m N5
it hotel : 1 g1 m N4

concept bank.n.money 7 11
nl bank : 1 g4 m N1
en bank : 1 m N1
fr banque : 1 g2 m N1
de Bank : 1 g2 m N5
es banco : 1 g1 m N1
it banca : 1 g2 m N7

concept post_office.n 7 17 S*
nl postkantoor : 1 g3 m N3
nl post : 1b g4 m N0
en post office : 1 m N2x1
fr poste : 1 g2 m N1
fr bureau de poste : 1 g1 m N1x4
de Post : 1 g2 m N0
de Postamt : 1 g3 m N3
es correos : 1 g1 n1 m N8
es oficina de correos : 1 g2 m N1x1
it ufficio postale : 1 g1 m N15
it posta : 1 g2 m N2

concept mail.n 7 17 S*
nl post : 1 g4 m N0
en post : 1 k2 m N0
en mail : 1 m N0
fr courrier : 1 g1 m N1
fr poste : 1b g2 m N1
de Post : 1 g2 m N0
es correo : 1 g1 m N1
it posta : 1 g2 m N2

concept station.n 7 10 S*
nl station : 1 g3 m N6
en station : 1 m N1
fr gare : 1 g2 m N1
fr station : 1b g2 m N1
de Bahnhof : 1 g1 m N2
de Station : 1b g2 m N5
es estación : 1 g2 m N4
it stazione : 1 g2 m N3

concept airport.n 7 10 S*
nl luchthaven : 1 g4 m N6
nl vliegveld : 1 g3 m N1
en airport : 1 m N1
fr aéroport : 1 g1 m N1
de Flughafen : 1 g1 m N9
es aeropuerto : 1 g1 m N1
it aeroporto : 1 g1 m N1

concept harbour.n 7 10 S*
nl haven : 1 g4 m N6
en harbour : 1 k2 m N1
en harbor : 1 k3 m N1
en port : 1 m N1
fr port : 1 g1 m N1
de Hafen : 1 g1 m N9
es puerto : 1 g1 m N1
it porto : 1 g1 m N1

concept museum.n 7 21
nl museum : 1 g3 m N54
en museum : 1 m N1
fr musée : 1 g1 m N1
de Museum : 1 g3 m N15
es museo : 1 g1 m N1
it museo : 1 g1 m N1

concept cinema.n 7 21 S*
nl bioscoop : 1 g4 m N3
en cinema : 1 k2 m N1
en movie theater : 1 k3 m N2x1
fr cinéma : 1 g1 m N1
de Kino : 1 g3 m N7
es cine : 1 g1 m N1
it cinema : 1 g1 m N4

concept theatre.n 7 21 S*
nl theater : 1 g3 m N6
nl schouwburg : 1 g4 m N1
en theatre : 1 k2 m N1
en theater : 1 k3 m N1
fr théâtre : 1 g1 m N1
de Theater : 1 g3 m N8
es teatro : 1 g1 m N1
it teatro : 1 g1 m N1

concept library.n 7 12 S*
nl bibliotheek : 1 g4 m N3
en library : 1 m N3
fr bibliothèque : 1 g2 m N1
de Bibliothek : 1 g2 m N5
de Bücherei : 1 g2 m N5
es biblioteca : 1 g2 m N1
it biblioteca : 1 g2 m N7

concept bookshop.n 7 S*
nl boekhandel : 1 g4 m N6
nl boekwinkel : 1 g4 m N6
en bookshop : 1 k2 m N1
en bookstore : 1 k3 m N1
fr librairie : 1 g2 m N1
de Buchhandlung : 1 g2 m N5
es librería : 1 g2 m N1
it libreria : 1 g2 m N2

concept factory.n 7 13 S*
nl fabriek : 1 g4 m N1
en factory : 1 m N3
en plant : 1b m N1
fr usine : 1 g2 m N1
de Fabrik : 1 g2 m N5
es fábrica : 1 g2 m N1
it fabbrica : 1 g2 m N7

concept office.n 7 13 S*
nl kantoor : 1 g3 m N3
en office : 1 m N1
fr bureau : 1 g1 m N4
de Büro : 1 g3 m N7
es oficina : 1 g2 m N1
es despacho : 1b g1 m N1
it ufficio : 1 g1 m N10

concept desk.n 7 26
nl bureau : 1 g3 m N6
en desk : 1 m N1
fr bureau : 1 g1 m N4
de Schreibtisch : 1 g1 m N1
es escritorio : 1 g1 m N1
it scrivania : 1 g2 m N2

concept police.n 7 19
nl politie : 1 g4 m N0
en police : 1 n1 m N6
fr police : 1 g2 m N1
de Polizei : 1 g2 m N0
es policía : 1 g2 m N0
it polizia : 1 g2 m N0

# Traffic and travel.

concept car.n 7 10 S*
nl auto : 1 g4 m N7
nl wagen : 1 g4 m N6
en car : 1 m N1
fr voiture : 1 g2 m N1
fr auto : 1 g2 l1 m N1
de Auto : 1 g3 m N7
de Wagen : 1 g1 m N8
es coche : 1 g1 k7 m N1
es carro : 1 g1 k6 m N1
es auto : 1 g1 k6 m N1
it macchina : 1 g2 m N2
it auto : 1 g2 m N4
it automobile : 1 g2 l2 m N3

concept bus.n 7 10 S*
nl bus : 1 g4 m N2
en bus : 1 m N2
fr bus : 1 g1 m N2
fr autobus : 1 g1 m N2
fr car : 1b g1 m N1
de Bus : 1 g1 m N14
es autobús : 1 g1 m N4
it autobus : 1 g1 m N4
it pullman : 1b g1 m N4

concept train.n 7 10
nl trein : 1 g4 m N1
en train : 1 m N1
fr train : 1 g1 m N1
de Zug : 1 g1 m N2
es tren : 1 g1 m N2
it treno : 1 g1 m N1

concept metro.n 7 10 S*
nl metro : 1 g4 m N7
en underground : 1 k2 m N1
en tube : 1 k2 l1 m N1
en subway : 1 k3 m N1
en metro : 1 m N1
fr métro : 1 g1 m N1
de U-Bahn : 1 g2 m N5
es metro : 1 g1 m N1
it metropolitana : 1 g2 m N2
it metro : 1 g2 m N4

concept bicycle.n 7 10 S*
nl fiets : 1 g4 m N1
nl rijwiel : 1 g3 l2 m N1
en bicycle : 1 m N1
en bike : 1 l1 m N1
fr vélo : 1 g1 m N1
fr bicyclette : 1 g2 m N1
de Fahrrad : 1 g3 m N3
de Rad : 1 g3 l1 m N3
es bicicleta : 1 g2 m N1
es bici : 1 g2 l1 m N1
it bicicletta : 1 g2 m N2
it bici : 1 g2 l1 m N4

concept motorcycle.n 7 10 S*
nl motor : 1 g4 m N6
nl motorfiets : 1 g4 l2 m N1
en motorcycle : 1 m N1
en motorbike : 1 m N1
fr moto : 1 g2 m N1
fr motocyclette : 1 g2 l2 m N1
de Motorrad : 1 g3 m N3
es moto : 1 g2 m N1
es motocicleta : 1 g2 m N1
it moto : 1 g2 m N4
it motocicletta : 1 g2 m N2

concept engine.n 7 18 S*
nl motor : 1 g4 m N1
en engine : 1 m N1
en motor : 1 m N1
fr moteur : 1 g1 m N1
de Motor : 1 g1 m N5
es motor : 1 g1 m N2
it motore : 1 g1 m N3

concept boat.n 7 10 S*
nl boot : 1 g4 m N3
en boat : 1 m N1
fr bateau : 1 g1 m N4
fr barque : 1b g2 m N1
de Boot : 1 g3 m N1
es barco : 1 g1 m N1
es bote : 1b g1 m N1
it barca : 1 g2 m N7
it battello : 1 g1 m N1

concept ship.n 7 10 S*
nl schip : 1 g3 m N51
en ship : 1 m N1
fr navire : 1 g1 m N1
fr bateau : 1 g1 m N4
de Schiff : 1 g3 m N1
es barco : 1 g1 m N1
es buque : 1 g1 m N1
it nave : 1 g2 m N3

concept plane.n 7 10 S*
nl vliegtuig : 1 g3 m N1
en plane : 1 m N1
en airplane : 1 k3 m N1
en aircraft : 1 m N5
fr avion : 1 g1 m N1
de Flugzeug : 1 g3 m N1
es avión : 1 g1 m N4
it aereo : 1 g1 m N1

concept taxi.n 7 10 S*
nl taxi : 1 g4 m N7
en taxi : 1 m N1
en cab : 1 m N1
fr taxi : 1 g1 m N1
de Taxi : 1 g3 m N7
es taxi : 1 g1 m N1
it taxi : 1 g1 m N4
it tassì : 1 g1 m N4

concept lorry.n 7 10 S*
nl vrachtwagen : 1 g4 m N6
nl vrachtauto : 1 g4 m N7
en lorry : 1 k2 m N3
en truck : 1 k3 m N1
fr camion : 1 g1 m N1
de Lastwagen : 1 g1 m N8
de Lkw : 1 g1 m N7
es camión : 1 g1 m N4
it camion : 1 g1 m N4

concept ticket.n 7 10 S*
nl kaartje : 1 g3 m N6
nl ticket : 1 g3 m N6
nl plaatsbewijs : 1 g3 l2 m N5
en ticket : 1 m N1
fr billet : 1 g1 m N1
fr ticket : 1 g1 m N1
de Fahrkarte : 1 g2 m N4
de Ticket : 1 g3 m N7
de Karte : 1b g2 m N4
de Eintrittskarte : 1b g2 m N4
es billete : 1 g1 k7 m N1
es boleto : 1 g1 k6 m N1
es entrada : 1b g2 m N1
it biglietto : 1 g1 m N1

concept journey.n 7 10 S*
nl reis : 1 g4 m N5
nl tocht : 1b g4 m N1
en journey : 1 m N1
en trip : 1 m N1
en travel : 1b m N0
fr voyage : 1 g1 m N1
fr trajet : 1b g1 m N1
de Reise : 1 g2 m N4
de Fahrt : 1b g2 m N5
es viaje : 1 g1 m N1
it viaggio : 1 g1 m N10

concept holiday.n.vacation 7 10 S*
nl vakantie : 1 g4 m N6
en holiday : 1 k2 m N1
en holidays : 1 k2 n1 m N6
en vacation : 1 k3 m N1
fr vacances : 1 g2 n1 m N6
de Urlaub : 1 g1 m N1
de Ferien : 1b n1 m N19
es vacaciones : 1 g2 n1 m N8
it vacanza : 1 g2 m N2
it ferie : 1b g2 n1 m N16

concept holiday.n.public 7 14 S*
nl feestdag : 1 g4 m N1
en holiday : 1 m N1
en public holiday : 1 m N2x1
fr jour férié : 1 g1 m N53
fr fête : 1b g2 m N1
de Feiertag : 1 g1 m N1
es fiesta : 1 g2 m N1
es día festivo : 1 g1 m N7
it festa : 1 g2 m N2
it giorno festivo : 1 g1 m N15

concept suitcase.n 7 10
nl koffer : 1 g4 m N6
en suitcase : 1 m N1
fr valise : 1 g2 m N1
de Koffer : 1 g1 m N8
es maleta : 1 g2 m N1
it valigia : 1 g2 m N9

concept luggage.n 7 10 S*
nl bagage : 1 g4 m N0
en luggage : 1 n2 m N0
en baggage : 1 n2 m N0
fr bagages : 1 g1 n1 m N6
de Gepäck : 1 g3 m N0
es equipaje : 1 g1 m N0
it bagaglio : 1 g1 m N10

concept passport.n 7 10 S*
nl paspoort : 1 g3 m N1
en passport : 1 m N1
fr passeport : 1 g1 m N1
de Pass : 1 g1 m N2
de Reisepass : 1 g1 m N2
es pasaporte : 1 g1 m N1
it passaporto : 1 g1 m N1

concept map.n 7 9 S*
nl kaart : 1 g4 m N1
nl landkaart : 1 g4 m N1
nl plattegrond : 1b g4 m N1
en map : 1 m N1
fr carte : 1 g2 m N1
fr plan : 1b g1 m N1
de Karte : 1 g2 m N4
de Landkarte : 1 g2 m N4
de Stadtplan : 1b g1 m N2
es mapa : 1 g1 m N1
es plano : 1b g1 m N1
it carta : 1 g2 m N2
it mappa : 1 g2 m N2
it cartina : 1b g2 m N2
it pianta : 1b g2 m N2

concept card.n 7 17 S*
nl kaart : 1 g4 m N1
en card : 1 m N1
fr carte : 1 g2 m N1
de Karte : 1 g2 m N4
es tarjeta : 1 g2 m N1
es carta : 1b g2 m N1
it carta : 1 g2 m N2
it biglietto : 1b g1 m N1
it tessera : 1b g2 m N2

concept traffic.n 7 10 S*
nl verkeer : 1 g3 m N0
en traffic : 1 m N0
fr circulation : 1 g2 m N0
fr trafic : 1 g1 m N1
de Verkehr : 1 g1 m N0
es tráfico : 1 g1 m N0
es tránsito : 1 g1 k6 m N0
it traffico : 1 g1 m N0

concept traffic_light.n 7 10 S*
nl verkeerslicht : 1 g3 m N1
nl stoplicht : 1 g3 l1 m N1
en traffic light : 1 m N2x1
en traffic lights : 1 n1 m N6
fr feu rouge : 1 g1 m N53
fr feu : 1b g1 m N4
de Ampel : 1 g2 m N4
es semáforo : 1 g1 m N1
it semaforo : 1 g1 m N1

concept traffic_jam.n 7 10 S*
nl file : 1 g4 m N6
en traffic jam : 1 m N2x1
en jam : 1 m N1
fr embouteillage : 1 g1 m N1
fr bouchon : 1 g1 l1 m N1
de Stau : 1 g1 m N7
es atasco : 1 g1 k7 m N1
es embotellamiento : 1 g1 m N1
it ingorgo : 1 g1 m N5
it coda : 1b g2 m N2

concept accident.n 7 10 S*
nl ongeluk : 1 g3 m N2
nl ongeval : 1 g3 l2 m N2
en accident : 1 m N1
fr accident : 1 g1 m N1
de Unfall : 1 g1 m N2
es accidente : 1 g1 m N1
it incidente : 1 g1 m N3

concept petrol.n 7 10 S*
nl benzine : 1 g4 m N0
en petrol : 1 k2 m N0
en gas : 1 k3 m N0
en gasoline : 1 k3 m N0
fr essence : 1 g2 m N0
de Benzin : 1 g3 m N0
es gasolina : 1 g2 m N0
it benzina : 1 g2 m N0

concept corner.n 7 S*
nl hoek : 1 g4 m N1
en corner : 1 m N1
fr coin : 1 g1 m N1
fr angle : 1b g1 m N1
de Ecke : 1 g2 m N4
es esquina : 1 g2 m N1
es rincón : 1b g1 m N4
it angolo : 1 g1 m N1

concept direction.n 7 S*
nl richting : 1 g4 m N1
en direction : 1 m N1
fr direction : 1 g2 m N1
fr sens : 1b g1 m N2
de Richtung : 1 g2 m N5
es dirección : 1 g2 m N4
it direzione : 1 g2 m N3

concept place.n 7 S*
nl plaats : 1 g4 m N1
nl plek : 1 g4 l1 m N2
en place : 1 m N1
en spot : 1b m N1
fr endroit : 1 g1 m N1
fr lieu : 1 g1 m N4
fr place : 1b g2 m N1
de Ort : 1 g1 m N1
de Stelle : 1 g2 m N4
de Platz : 1b g1 m N2
es lugar : 1 g1 m N2
es sitio : 1 g1 m N1
it luogo : 1 g1 m N5
it posto : 1 g1 m N1

concept seat.n 7 10 S*
nl zitplaats : 1 g4 m N1
nl plaats : 1b g4 m N1
en seat : 1 m N1
fr place : 1 g2 m N1
fr siège : 1 g1 m N1
de Platz : 1 g1 m N2
de Sitz : 1 g1 m N1
de Sitzplatz : 1 g1 m N2
es asiento : 1 g1 m N1
es plaza : 1b g2 m N1
it posto : 1 g1 m N1
it sedile : 1 g1 m N3

concept queue.n 7 S*
nl rij : 1 g4 m N1
en queue : 1 k2 m N1
en line : 1 k3 m N1
fr queue : 1 g2 m N1
fr file : 1 g2 m N1
de Schlange : 1 g2 m N4
de Reihe : 1b g2 m N4
es cola : 1 g2 m N1
es fila : 1 g2 m N1
it coda : 1 g2 m N2
it fila : 1 g2 m N2

concept row.n 7 S*
nl rij : 1 g4 m N1
en row : 1 m N1
fr rang : 1 g1 m N1
fr rangée : 1 g2 m N1
de Reihe : 1 g2 m N4
es fila : 1 g2 m N1
es hilera : 1 g2 m N1
it fila : 1 g2 m N2

concept border.n 7 24 S*
nl grens : 1 g4 m N5
en border : 1 m N1
en frontier : 1 m N1
fr frontière : 1 g2 m N1
de Grenze : 1 g2 m N4
es frontera : 1 g2 m N1
it confine : 1 g1 m N3
it frontiera : 1 g2 m N2
