# Quilvera demo lexicon: more verbs of daily life.

concept call.v.shout 4 S*
nl roepen : 1 m V20
en call : 1 m V1
en shout : 1b m V1
fr appeler : 1 m V6
fr crier : 1b m V1
de rufen : 1 m V19
es llamar : 1 m V1
es gritar : 1b m V1
it chiamare : 1 m V1
it gridare : 1b m V1

concept call.v.phone 4 17 S*
nl bellen : 1 m V1
nl opbellen : 1 m V2!1
nl telefoneren : 1 m V1
en call : 1 m V1
en phone : 1 m V1
en ring : 1 k2 m V188
fr appeler : 1 m V6
fr téléphoner : 1 m V1
de anrufen : 1 m V2!19
de telefonieren : 1 m V501
es llamar : 1 m V1
es telefonear : 1 m V1
it telefonare : 1 m V1
it chiamare : 1 m V1

concept be_called.v 4
nl heten : 1 m V130
en be called : 1 m V1x100
fr appeler : 1 e1 m V6
de heißen : 1 m V19
es llamarse : 1 e1 m V1
it chiamarsi : 1 e1 m V1

concept show.v 4 S*
nl tonen : 1 m V1
nl laten zien : 1 m V1x20
nl wijzen : 1b m V11
en show : 1 m V197
fr montrer : 1 m V1
de zeigen : 1 m V1
es mostrar : 1 m V7
es enseñar : 1b m V1
it mostrare : 1 m V1
it far vedere : 1 m V1x103

concept meet.v 4 S*
nl ontmoeten : 1 m V501
nl tegenkomen : 1b p2 m V5!107
en meet : 1 m V127
fr rencontrer : 1 m V1
de treffen : 1 m V16
de begegnen : 1b p2 m V501
de kennenlernen : 1b m V6!1
es encontrarse : 1 e1 m V7
es conocer : 1b m V11
it incontrare : 1 m V1
it conoscere : 1b m V137

concept visit.v 4 S*
nl bezoeken : 1 m V619
nl opzoeken : 1 l1 m V2!119
en visit : 1 m V1
fr visiter : 1 m V1
de besuchen : 1 m V501
es visitar : 1 m V1
it visitare : 1 m V1

concept laugh.v 4 30
nl lachen : 1 m V124
en laugh : 1 m V1
fr rire : 1 m V119
de lachen : 1 m V1
es reír : 1 m V125
it ridere : 1 m V130

concept smile.v 4 30
nl glimlachen : 1 m V1
en smile : 1 m V1
fr sourire : 1 m V3!119
de lächeln : 1 m V1
es sonreír : 1 m V3!125
it sorridere : 1 m V3!130

concept cry.v 4 30 S*
nl huilen : 1 m V1
nl wenen : 1 l2 m V1
en cry : 1 m V1
fr pleurer : 1 m V1
de weinen : 1 m V1
es llorar : 1 m V1
it piangere : 1 m V138

concept sing.v 4 16
nl zingen : 1 m V14
en sing : 1 m V144
fr chanter : 1 m V1
de singen : 1 m V14
es cantar : 1 m V1
it cantare : 1 m V1

concept dance.v 4 16
nl dansen : 1 m V1
en dance : 1 m V1
fr danser : 1 m V1
de tanzen : 1 m V1
es bailar : 1 m V1
it ballare : 1 m V1

concept cook.v 4 3 S*
nl koken : 1 m V1
en cook : 1 m V1
fr cuisiner : 1 m V1
fr cuire : 1b m V25
de kochen : 1 m V1
es cocinar : 1 m V1
it cucinare : 1 m V1
it cuocere : 1b m V146

concept wash.v 4 5
nl wassen : 1 m V129
en wash : 1 m V1
fr laver : 1 m V1
de waschen : 1 m V18
es lavar : 1 m V1
it lavare : 1 m V1

concept clean.v 4 5 S*
nl schoonmaken : 1 m V6!1
nl poetsen : 1 k1 m V1
nl reinigen : 1 l2 m V1
en clean : 1 m V1
fr nettoyer : 1 m V7
de putzen : 1 m V1
de reinigen : 1 l2 m V1
es limpiar : 1 m V1
it pulire : 1 m V21

concept wear.v 4 4 S*
nl dragen : 1 m V19
nl aanhebben : 1 m V3!101
en wear : 1 m V146
fr porter : 1 m V1
de tragen : 1 m V18
de anhaben : 1 m V2!101
es llevar : 1 m V1
it portare : 1 m V1
it indossare : 1 m V1

concept carry.v 4 S*
nl dragen : 1 m V19
en carry : 1 m V1
fr porter : 1 m V1
de tragen : 1 m V18
es llevar : 1 m V1
es cargar : 1b m V14
it portare : 1 m V1

concept put_on.v 4 4 S*
nl aantrekken : 1 m V3!15
nl aandoen : 1 m V3!105
en put on : 1 m V1x10
fr mettre : 1 m V26
de anziehen : 1 m V2!111
es ponerse : 1 e1 m V108
it mettersi : 1 e1 m V127
it indossare : 1b m V1

concept get_dressed.v 4 4 S*
nl aankleden : 1 e1 m V3!1
en get dressed : 1 m V1x105
en dress : 1 m V1
fr habiller : 1 e1 m V1
de anziehen : 1 e1 m V2!111
es vestirse : 1 e1 m V10
it vestirsi : 1 e1 m V20

concept hold.v 4 S*
nl vasthouden : 1 m V4!20
nl houden : 1 m V20
en hold : 1 m V148
fr tenir : 1 m V23
de halten : 1 m V19
de festhalten : 1 m V4!19
es sostener : 1 m V3!103
es agarrar : 1b m V1
it tenere : 1 m V114

concept keep.v 4 S*
nl houden : 1 m V20
nl bewaren : 1 m V501
en keep : 1 m V118
fr garder : 1 m V1
fr conserver : 1b m V1
de behalten : 1 m V519
de aufbewahren : 1b m V3!501
es guardar : 1 m V1
it tenere : 1 m V114
it conservare : 1b m V1

concept let.v 4 S*
nl laten : 1 m V20
nl toestaan : 1b m V3!103
en let : 1 m V10
en allow : 1 m V1
fr laisser : 1 m V1
fr permettre : 1 m V26
de lassen : 1 m V19
de erlauben : 1 m V501
es dejar : 1 m V1
es permitir : 1 m V3
it lasciare : 1 m V3
it permettere : 1 m V3!127

concept happen.v 4 S*
nl gebeuren : 1 p2 m V501
en happen : 1 m V1
en occur : 1 l2 m V2
fr arriver : 1 p2 m V1
fr passer : 1 e1 m V1
de geschehen : 1 p2 m V517
de passieren : 1 p2 m V501
es pasar : 1 m V1
es ocurrir : 1 m V3
es suceder : 1 l2 m V2
it succedere : 1 p2 m V153
it accadere : 1 p2 m V2!141

concept change.v 4 S*
nl veranderen : 1 p3 m V502
nl wijzigen : 1 l2 m V1
en change : 1 m V1
fr changer : 1 m V3
de ändern : 1 m V1
de verändern : 1 m V501
de wechseln : 1b m V1
es cambiar : 1 m V1
it cambiare : 1 p3 m V4

concept grow.v 4 S*
nl groeien : 1 p2 m V1
en grow : 1 m V131
fr grandir : 1 p3 m V10
fr pousser : 1b m V1
de wachsen : 1 p2 m V18
es crecer : 1 m V11
it crescere : 1 p2 m V154

concept fall.v 4 S*
nl vallen : 1 p2 m V20
en fall : 1 m V136
fr tomber : 1 p2 m V1
de fallen : 1 p2 m V19
es caer : 1 m V116
es caerse : 1 e1 m V116
it cadere : 1 p2 m V141

concept throw.v 4 S*
nl gooien : 1 m V1
nl werpen : 1 l2 m V16
en throw : 1 m V153
fr jeter : 1 m V6
fr lancer : 1 m V2
de werfen : 1 m V16
es tirar : 1 m V1
es lanzar : 1 m V15
es echar : 1 m V1
it gettare : 1 m V1
it lanciare : 1 m V3
it buttare : 1 m V1

concept catch.v 4 S*
nl vangen : 1 m V21
en catch : 1 m V151
fr attraper : 1 m V1
de fangen : 1 m V20
es coger : 1 k7 m V16
es atrapar : 1 m V1
it prendere : 1 m V126
it acchiappare : 1 m V1

concept break.v 4 S*
nl breken : 1 p3 m V17
nl kapotmaken : 1 l1 m V5!1
en break : 1 m V139
fr casser : 1 m V1
fr briser : 1 l2 m V1
de brechen : 1 p3 m V16
de kaputtmachen : 1 l1 m V6!1
es romper : 1 m V135
it rompere : 1 m V151

concept cut.v 4 S*
nl snijden : 1 m V11
nl knippen : 1b m V1
en cut : 1 m V10
fr couper : 1 m V1
de schneiden : 1 m V12
es cortar : 1 m V1
it tagliare : 1 m V4

concept build.v 4 18 S*
nl bouwen : 1 m V1
en build : 1 m V135
fr construire : 1 m V25
fr bâtir : 1 m V10
de bauen : 1 m V1
es construir : 1 m V12
it costruire : 1 m V21

concept send.v 4 17 S*
nl sturen : 1 m V1
nl versturen : 1 m V501
nl zenden : 1 l2 m V15
en send : 1 m V134
fr envoyer : 1 m V125
de schicken : 1 m V1
de senden : 1 l2 m V125
es enviar : 1 m V20
es mandar : 1 m V1
it mandare : 1 m V1
it inviare : 1 m V5
it spedire : 1 m V21

concept follow.v 4
nl volgen : 1 p3 m V1
en follow : 1 m V1
fr suivre : 1 m V115
de folgen : 1 p2 m V1
es seguir : 1 m V127
it seguire : 1 m V20

concept win.v 4 15
nl winnen : 1 m V14
en win : 1 m V132
fr gagner : 1 m V1
de gewinnen : 1 m V515
es ganar : 1 m V1
it vincere : 1 m V149

concept earn.v 4 11
nl verdienen : 1 m V501
en earn : 1 m V1
fr gagner : 1 m V1
de verdienen : 1 m V501
es ganar : 1 m V1
it guadagnare : 1 m V1

concept remember.v 4 S*
nl herinneren : 1 e1 m V502
nl onthouden : 1b m V520
en remember : 1 m V1
en recall : 1 l2 m V1
fr souvenir : 1 e1 m V23
fr rappeler : 1 e1 m V6
de erinnern : 1 e1 m V501
de behalten : 1b m V519
es recordar : 1 m V7
es acordarse : 1 e1 m V7
it ricordare : 1 m V1
it ricordarsi : 1 e1 m V1

concept forget.v 4 S*
nl vergeten : 1 p3 m V518
en forget : 1 m V198
fr oublier : 1 m V1
de vergessen : 1 m V517
es olvidar : 1 m V1
es olvidarse : 1 e1 m V1
it dimenticare : 1 m V2
it scordare : 1 l1 m V1

concept decide.v 4 S*
nl besluiten : 1 m V513
nl beslissen : 1 m V501
en decide : 1 m V1
fr décider : 1 m V1
de entscheiden : 1 m V511
de beschließen : 1 m V513
es decidir : 1 m V3
it decidere : 1 m V24

concept choose.v 4 S*
nl kiezen : 1 m V12
en choose : 1 m V147
fr choisir : 1 m V10
de wählen : 1 m V1
de aussuchen : 1 m V3!1
es elegir : 1 m V128
es escoger : 1 m V16
it scegliere : 1 m V118

concept explain.v 4 12 S*
nl uitleggen : 1 m V3!1
nl verklaren : 1 m V501
en explain : 1 m V1
fr expliquer : 1 m V1
de erklären : 1 m V501
es explicar : 1 m V13
it spiegare : 1 m V2

concept count.v 4 22
nl tellen : 1 m V1
en count : 1 m V1
fr compter : 1 m V1
de zählen : 1 m V1
es contar : 1 m V7
it contare : 1 m V1

concept rain.v 4 8
nl regenen : 1 m V2
en rain : 1 m V1
fr pleuvoir : 1 m V121
de regnen : 1 m V1
es llover : 1 m V138
it piovere : 1 p3 m V169

concept snow.v 4 8
nl sneeuwen : 1 m V1
en snow : 1 m V1
fr neiger : 1 m V3
de schneien : 1 m V1
es nevar : 1 m V139
it nevicare : 1 p3 m V2

concept kiss.v 4 30 S*
nl kussen : 1 m V1
nl zoenen : 1 l1 m V1
en kiss : 1 m V1
fr embrasser : 1 m V1
de küssen : 1 m V1
es besar : 1 m V1
it baciare : 1 m V3

concept marry.v 4 25 S*
nl trouwen : 1 p3 m V1
nl huwen : 1 l2 m V1
en marry : 1 m V1
en get married : 1 m V1x105
fr marier : 1 e1 m V1
fr épouser : 1 m V1
de heiraten : 1 m V1
es casarse : 1 e1 m V1
it sposarsi : 1 e1 m V1
it sposare : 1 m V1

concept move.v.motion 4 S*
nl bewegen : 1 m V515
en move : 1 m V1
fr bouger : 1 m V3
fr remuer : 1 m V1
fr déplacer : 1b m V2
de bewegen : 1 m V501
es mover : 1 m V8
es moverse : 1 e1 m V8
it muovere : 1 m V147
it spostare : 1b m V1

concept move.v.house 4 5 S*
nl verhuizen : 1 p3 m V501
en move : 1 m V1
en move house : 1 k2 m V1x1
fr déménager : 1 m V3
de umziehen : 1 p2 m V2!111
es mudarse : 1 e1 m V1
it traslocare : 1 m V2
it trasferirsi : 1 e1 m V21

concept pull.v 4 S*
nl trekken : 1 m V15
en pull : 1 m V1
fr tirer : 1 m V1
de ziehen : 1 m V111
es tirar : 1 m V1
es jalar : 1 k6 m V1
it tirare : 1 m V1

concept push.v 4 S*
nl duwen : 1 m V1
en push : 1 m V1
fr pousser : 1 m V1
de schieben : 1 m V13
de drücken : 1 m V1
es empujar : 1 m V1
it spingere : 1 m V161

concept hang.v 4 S*
nl hangen : 1 m V21
en hang : 1 m V161
fr pendre : 1 m V20
fr accrocher : 1b m V1
de hängen : 1 m V20
es colgar : 1 m V19
it appendere : 1 m V26
it pendere : 1 m V10

concept burn.v 4 S*
nl branden : 1 m V1
en burn : 1 m V180
fr brûler : 1 m V1
de brennen : 1 m V124
es quemar : 1 m V1
es arder : 1b m V2
it bruciare : 1 m V3
it ardere : 1b m V166

concept smoke.v 4
nl roken : 1 m V1
en smoke : 1 m V1
fr fumer : 1 m V1
de rauchen : 1 m V1
es fumar : 1 m V1
it fumare : 1 m V1

concept turn.v 4 S*
nl draaien : 1 m V1
nl omdraaien : 1 m V2!1
en turn : 1 m V1
fr tourner : 1 m V1
de drehen : 1 m V1
de wenden : 1 l2 m V126
es girar : 1 m V1
es volver : 1b m V129
it girare : 1 m V1
it voltare : 1 m V1

concept return.v 4 S*
nl terugkomen : 1 p2 m V5!107
nl teruggaan : 1 p2 m V5!102
nl terugkeren : 1 p2 l2 m V5!1
en come back : 1 m V1x111
en go back : 1 m V1x103
en return : 1 m V1
fr revenir : 1 p2 m V23
fr retourner : 1 p3 m V1
fr rentrer : 1b p3 m V1
de zurückkommen : 1 p2 m V6!106
de zurückkehren : 1 p2 m V6!1
es volver : 1 m V129
es regresar : 1 m V1
it tornare : 1 p2 m V1
it ritornare : 1 p2 m V1

concept enter.v 4 S*
nl binnenkomen : 1 p2 m V6!107
nl binnengaan : 1 p2 m V6!102
nl betreden : 1 l2 m V518
en enter : 1 m V1
en come in : 1 m V1x111
en go in : 1 m V1x103
fr entrer : 1 p2 m V1
de eintreten : 1 p2 m V3!17
de hereinkommen : 1 p2 m V6!106
de betreten : 1 m V517
es entrar : 1 m V1
it entrare : 1 p2 m V1

concept go_out.v 4 S*
nl uitgaan : 1 p2 m V3!102
en go out : 1 m V1x103
fr sortir : 1 p3 m V21
de ausgehen : 1 p2 m V3!103
es salir : 1 m V114
it uscire : 1 p2 m V108

concept repair.v 4 18 S*
nl repareren : 1 m V1
nl maken : 1b m V1
nl herstellen : 1 l2 m V501
en repair : 1 m V1
en fix : 1 m V1
en mend : 1 k2 m V1
fr réparer : 1 m V1
de reparieren : 1 m V501
es reparar : 1 m V1
es arreglar : 1 m V1
it riparare : 1 m V1
it aggiustare : 1 m V1

concept prepare.v 4 S*
nl voorbereiden : 1 m V4!501
nl klaarmaken : 1 m V5!1
en prepare : 1 m V1
fr préparer : 1 m V1
de vorbereiten : 1 m V3!501
de zubereiten : 1b m V2!501
es preparar : 1 m V1
it preparare : 1 m V1

concept order.v 4 3
nl bestellen : 1 m V501
en order : 1 m V1
fr commander : 1 m V1
de bestellen : 1 m V501
es pedir : 1 m V10
it ordinare : 1 m V1

concept invite.v 4
nl uitnodigen : 1 m V3!1
en invite : 1 m V1
fr inviter : 1 m V1
de einladen : 1 m V3!18
es invitar : 1 m V1
it invitare : 1 m V1

concept thank.v 4 S*
nl bedanken : 1 m V501
nl danken : 1 m V1
en thank : 1 m V1
fr remercier : 1 m V1
de danken : 1 m V1
de bedanken : 1 e1 m V501
es agradecer : 1 m V11
it ringraziare : 1 m V4

concept promise.v 4
nl beloven : 1 m V501
en promise : 1 m V1
fr promettre : 1 m V26
de versprechen : 1 m V516
es prometer : 1 m V2
it promettere : 1 m V3!127

concept forbid.v 4 S*
nl verbieden : 1 m V512
en forbid : 1 m V187
fr interdire : 1 m V137
fr défendre : 1b m V20
de verbieten : 1 m V513
es prohibir : 1 m V24
it proibire : 1 m V21
it vietare : 1 m V1

concept hurry.v 4 S*
nl haasten : 1 e1 m V1
nl opschieten : 1 l1 m V2!12
en hurry : 1 m V1
fr dépêcher : 1 e1 m V1
de beeilen : 1 e1 m V501
es darse prisa : 1 e1 m V1x112
es apurarse : 1 e1 k6 m V1
it sbrigarsi : 1 e1 m V2
it affrettarsi : 1 e1 m V1

concept rest.v 4 S*
nl rusten : 1 m V1
nl uitrusten : 1 m V3!1
en rest : 1 m V1
fr reposer : 1 e1 m V1
de ausruhen : 1 e1 m V3!1
de ruhen : 1 m V1
es descansar : 1 m V1
it riposare : 1 m V1
it riposarsi : 1 e1 m V1

concept dream.v 4
nl dromen : 1 m V1
en dream : 1 m V181
fr rêver : 1 m V1
de träumen : 1 m V1
es soñar : 1 m V7
it sognare : 1 m V1

concept agree.v 4 S*
nl het eens zijn : 1 m V3x100
nl instemmen : 1 m V2!1
en agree : 1 m V1
fr être d'accord : 1 m V1x100
de zustimmen : 1 m V2!1
de einverstanden sein : 1 m V2x100
es estar de acuerdo : 1 m V1x101
it essere d'accordo : 1 p2 m V1x100

concept fight.v 4 S*
nl vechten : 1 m V15
en fight : 1 m V152
fr battre : 1 e1 m V26
de kämpfen : 1 m V1
es luchar : 1 m V1
es pelear : 1 m V1
it combattere : 1 m V3!10
it lottare : 1 m V1

concept kill.v 4 S*
nl doden : 1 m V1
nl vermoorden : 1b m V501
en kill : 1 m V1
fr tuer : 1 m V1
de töten : 1 m V1
de umbringen : 1 m V2!119
es matar : 1 m V1
it uccidere : 1 m V24

concept steal.v 4 19
nl stelen : 1 m V17
en steal : 1 m V173
fr voler : 1 m V1
de stehlen : 1 m V16
es robar : 1 m V1
it rubare : 1 m V1

concept belong.v 4 S*
nl behoren : 1 m V501
nl toebehoren : 1 m V3!501
en belong : 1 m V1
fr appartenir : 1 m V23
de gehören : 1 m V501
es pertenecer : 1 m V11
it appartenere : 1 m V5!114

concept become.v 4 S*
nl worden : 1 p2 m V123
en become : 1 m V200
en get : 1b m V105
fr devenir : 1 p2 m V23
de werden : 1 p2 m V102
es convertirse : 1 e1 m V6
es hacerse : 1 e1 m V105
es volverse : 1b e1 m V129
es ponerse : 1b e1 m V108
it diventare : 1 p2 m V1
it divenire : 1 p2 l2 m V2!107

concept hurt.v 4 2 S*
nl pijn doen : 1 m V2x105
nl bezeren : 1b m V501
en hurt : 1 m V10
fr faire mal : 1 m V1x103
fr blesser : 1b m V1
de wehtun : 1 m V3!105
de verletzen : 1b m V501
es doler : 1 m V8
es hacer daño : 1 m V1x105
it fare male : 1 m V1x103
it ferire : 1b m V21

concept draw.v 4 21
nl tekenen : 1 m V2
en draw : 1 m V154
fr dessiner : 1 m V1
de zeichnen : 1 m V1
es dibujar : 1 m V1
it disegnare : 1 m V1

concept paint.v 4 21 S*
nl schilderen : 1 m V2
nl verven : 1b m V1
en paint : 1 m V1
fr peindre : 1 m V24
de malen : 1 m V1
de streichen : 1b m V12
es pintar : 1 m V1
it dipingere : 1 m V160
it pitturare : 1b m V1

concept fill.v 4
nl vullen : 1 m V1
en fill : 1 m V1
fr remplir : 1 m V10
de füllen : 1 m V1
es llenar : 1 m V1
it riempire : 1 m V173

concept hide.v 4 S*
nl verstoppen : 1 m V501
nl verbergen : 1 l2 m V515
en hide : 1 m V162
fr cacher : 1 m V1
de verstecken : 1 m V501
es esconder : 1 m V2
es ocultar : 1 l2 m V1
it nascondere : 1 m V148

concept describe.v 4 12
nl beschrijven : 1 m V511
en describe : 1 m V1
fr décrire : 1 m V1!112
de beschreiben : 1 m V511
es describir : 1 m V134
it descrivere : 1 m V2!125

concept translate.v 4 12
nl vertalen : 1 m V501
en translate : 1 m V1
fr traduire : 1 m V25
de übersetzen : 1 m V501
es traducir : 1 m V119
it tradurre : 1 m V22

concept repeat.v 4 12
nl herhalen : 1 m V501
en repeat : 1 m V1
fr répéter : 1 m V5
de wiederholen : 1 m V501
es repetir : 1 m V10
it ripetere : 1 m V10

concept lend.v 4 11 S*
nl lenen : 1 m V1
nl uitlenen : 1 m V3!1
en lend : 1 m V169
fr prêter : 1 m V1
de leihen : 1 m V11
de ausleihen : 1 m V3!11
de verleihen : 1 m V511
es prestar : 1 m V1
it prestare : 1 m V1

concept borrow.v 4 11 S*
nl lenen : 1 m V1
en borrow : 1 m V1
fr emprunter : 1 m V1
de leihen : 1 m V11
de ausleihen : 1 m V3!11
es pedir prestado : 1 m V1x10
it prendere in prestito : 1 m V1x126

concept spend.v.money 4 11
nl uitgeven : 1 m V3!18
en spend : 1 m V130
fr dépenser : 1 m V1
de ausgeben : 1 m V3!17
es gastar : 1 m V1
it spendere : 1 m V150

concept spend.v.time 4 14
nl doorbrengen : 1 m V4!118
en spend : 1 m V130
fr passer : 1 m V1
de verbringen : 1 m V619
es pasar : 1 m V1
it passare : 1 m V1

concept shop.v 4 S*
nl winkelen : 1 m V2
nl boodschappen doen : 1 m V2x105
en shop : 1 m V2
en go shopping : 1 m V1x103
fr faire les courses : 1 m V1x103
de einkaufen : 1 m V3!1
es hacer la compra : 1 k7 m V1x105
es ir de compras : 1 m V1x104
it fare la spesa : 1 m V1x103

concept smell.v 4 S*
nl ruiken : 1 m V13
en smell : 1 m V183
fr sentir : 1 m V21
de riechen : 1 m V13
es oler : 1 m V126
it sentire : 1 m V20
it annusare : 1b m V1

concept taste.v 4 3 S*
nl proeven : 1 m V1
nl smaken : 1b m V1
en taste : 1 m V1
fr goûter : 1 m V1
de schmecken : 1 m V1
de probieren : 1b m V501
es probar : 1 m V7
es saber : 1b m V110
it assaggiare : 1 m V3
it sapere : 1b m V112

concept touch.v 4 S*
nl aanraken : 1 m V3!1
en touch : 1 m V1
fr toucher : 1 m V1
de berühren : 1 m V501
de anfassen : 1 m V2!1
es tocar : 1 m V13
it toccare : 1 m V2

concept go_to_bed.v 4 S*
nl naar bed gaan : 1 p2 m V3x102
en go to bed : 1 m V1x103
fr coucher : 1 e1 m V1
fr aller au lit : 1 p2 m V1x102
de ins Bett gehen : 1 p2 m V3x103
de schlafen gehen : 1 p2 m V2x103
es acostarse : 1 e1 m V7
it andare a letto : 1 p2 m V1x102
it coricarsi : 1 e1 m V2

concept fall_asleep.v 4 S*
nl in slaap vallen : 1 p2 m V3x20
en fall asleep : 1 m V1x136
fr endormir : 1 e1 m V21
de einschlafen : 1 p2 m V3!19
es dormirse : 1 e1 m V9
it addormentarsi : 1 e1 m V1
