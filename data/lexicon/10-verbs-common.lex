# Quilvera demo lexicon: the most frequent verbs.
# p2: perfect with zijn / sein / être / essere; p3: with either auxiliary; e1: reflexive.

# 1: to be (what something is); 2: to be (where or how something is).
concept be.v 4 S1;2
nl zijn : 1/2 p2 m V100
en be : 1/2 m V100
fr être : 1/2 m V100
de sein : 1/2 p2 m V100
es ser : 1 m V100
es estar : 2 m V101
it essere : 1/2 p2 m V100

concept have.v 4
nl hebben : 1 m V101
en have : 1 m V101
fr avoir : 1 m V101
de haben : 1 m V101
es tener : 1 m V103
it avere : 1 m V101

concept do.v 4 S*
nl doen : 1 m V105
en do : 1 m V102
fr faire : 1 m V103
de tun : 1 m V105
de machen : 1 m V1
es hacer : 1 m V105
it fare : 1 m V103

concept make.v 4
nl maken : 1 m V1
en make : 1 m V106
fr faire : 1 m V103
de machen : 1 m V1
es hacer : 1 m V105
it fare : 1 m V103

concept go.v 4 S*
nl gaan : 1 p2 m V102
en go : 1 m V103
fr aller : 1 p2 m V102
de gehen : 1 p2 m V103
de fahren : 1b p3 m V18
es ir : 1 m V104
it andare : 1 p2 m V102

concept come.v 4
nl komen : 1 p2 m V107
en come : 1 m V111
fr venir : 1 p2 m V23
de kommen : 1 p2 m V106
es venir : 1 m V111
it venire : 1 p2 m V107

concept get.v.receive 4 S*
nl krijgen : 1 m V11
nl ontvangen : 1 l2 m V521
en get : 1 m V105
en receive : 1 m V1
fr recevoir : 1 m V29
fr obtenir : 1b m V23
de bekommen : 1 m V606
de erhalten : 1 l2 m V519
de kriegen : 1 l1 m V1
es recibir : 1 m V3
es obtener : 1b m V2!103
it ricevere : 1 m V10
it ottenere : 1b m V2!114

concept give.v 4
nl geven : 1 m V18
en give : 1 m V112
fr donner : 1 m V1
de geben : 1 m V17
es dar : 1 m V112
it dare : 1 m V104

concept take.v 4 S*
nl nemen : 1 m V17
nl pakken : 1b m V1
en take : 1 m V109
fr prendre : 1 m V27
de nehmen : 1 m V109
es tomar : 1 m V1
es coger : 1b k7 m V16
it prendere : 1 m V126

concept bring.v 4 S*
nl brengen : 1 m V118
en bring : 1 m V121
fr apporter : 1 m V1
fr amener : 1b m V4
de bringen : 1 m V119
es traer : 1 m V115
es llevar : 1b m V1
it portare : 1 m V1

concept put.v 4 S*
nl zetten : 1 m V1
nl leggen : 1 m V1
nl stellen : 1 m V1
en put : 1 m V10
en place : 1 l2 m V1
fr mettre : 1 m V26
fr poser : 1 m V1
de stellen : 1 m V1
de legen : 1 m V1
de setzen : 1 m V1
es poner : 1 m V108
es colocar : 1 m V13
it mettere : 1 m V127
it porre : 1 l2 m V119

concept say.v 4 17
nl zeggen : 1 m V114
en say : 1 m V104
fr dire : 1 m V104
de sagen : 1 m V1
es decir : 1 m V106
it dire : 1 m V106

concept tell.v 4 17 S*
nl vertellen : 1 m V501
en tell : 1 m V114
fr raconter : 1 m V1
fr dire : 1b m V104
de erzählen : 1 m V501
de sagen : 1b m V1
es contar : 1 m V7
es decir : 1b m V106
it raccontare : 1 m V1
it dire : 1b m V106

concept speak.v 4 17 S*
nl spreken : 1 m V17
nl praten : 1 m V1
en speak : 1 m V128
en talk : 1 m V1
fr parler : 1 m V1
de sprechen : 1 m V16
de reden : 1 m V1
es hablar : 1 m V1
it parlare : 1 m V1

concept ask.v.question 4 17 S*
nl vragen : 1 m V115
en ask : 1 m V1
fr demander : 1 m V1
de fragen : 1 m V1
es preguntar : 1 m V1
it chiedere : 1 m V136
it domandare : 1 m V1

concept ask.v.request 4 17 S*
nl vragen : 1 m V115
nl verzoeken : 1 l2 m V619
en ask : 1 m V1
en request : 1 l2 m V1
fr demander : 1 m V1
de bitten : 1 m V127
es pedir : 1 m V10
it chiedere : 1 m V136

concept answer.v 4 17 S*
nl antwoorden : 1 m V1
nl beantwoorden : 1 m V501
en answer : 1 m V1
en reply : 1 m V1
fr répondre : 1 m V20
de antworten : 1 m V1
de beantworten : 1 m V501
es responder : 1 m V2
es contestar : 1 m V1
it rispondere : 1 m V131

concept know.v.fact 4
nl weten : 1 m V113
en know : 1 m V107
fr savoir : 1 m V107
de wissen : 1 m V112
es saber : 1 m V110
it sapere : 1 m V112

concept know.v.acquainted 4
nl kennen : 1 m V1
en know : 1 m V107
fr connaître : 1 m V28
de kennen : 1 m V121
es conocer : 1 m V11
it conoscere : 1 m V137

concept think.v 4 S*
nl denken : 1 m V117
nl vinden : 1b m V14
en think : 1 m V108
fr penser : 1 m V1
fr croire : 1b m V113
de denken : 1 m V120
de glauben : 1b m V1
de meinen : 1b m V1
es pensar : 1 m V4
es creer : 1b m V22
it pensare : 1 m V1
it credere : 1b m V10

concept believe.v 4
nl geloven : 1 m V501
en believe : 1 m V1
fr croire : 1 m V113
de glauben : 1 m V1
es creer : 1 m V22
it credere : 1 m V10

concept understand.v 4 S*
nl begrijpen : 1 m V511
nl verstaan : 1 m V603
en understand : 1 m V199
fr comprendre : 1 m V27
de verstehen : 1 m V604
de begreifen : 1 m V512
es entender : 1 m V5
es comprender : 1 m V2
it capire : 1 m V21
it comprendere : 1 m V3!126

concept mean.v 4 S*
nl betekenen : 1 m V502
nl bedoelen : 1b m V501
en mean : 1 m V117
fr signifier : 1 m V1
de bedeuten : 1 m V501
de meinen : 1b m V1
es significar : 1 m V13
it significare : 1 m V2

concept want.v 4
nl willen : 1 m V111
en want : 1 m V1
fr vouloir : 1 m V106
de wollen : 1 m V117
es querer : 1 m V109
it volere : 1 m V110

concept can.v 4
nl kunnen : 1 m V108
en can : 1 m V192
fr pouvoir : 1 m V105
de können : 1 m V113
es poder : 1 m V107
it potere : 1 m V109

concept must.v 4
nl moeten : 1 m V110
en must : 1 m V194
fr devoir : 1 m V108
de müssen : 1 m V114
es deber : 1 m V2
it dovere : 1 m V111

concept may.v 4
nl mogen : 1 m V109
en may : 1 m V193
fr pouvoir : 1 m V105
de dürfen : 1 m V115
es poder : 1 m V107
it potere : 1 m V109

concept need.v 4 S*
nl nodig hebben : 1 m V2x101
nl hoeven : 1b m V1
en need : 1 m V1
fr avoir besoin de : 1 m V1x101
de brauchen : 1 m V1
es necesitar : 1 m V1
it avere bisogno di : 1 m V1x101

concept see.v 4
nl zien : 1 m V106
en see : 1 m V110
fr voir : 1 m V109
de sehen : 1 m V17
es ver : 1 m V113
it vedere : 1 m V128

concept look.v 4 S*
nl kijken : 1 m V11
en look : 1 m V1
en watch : 1b m V1
fr regarder : 1 m V1
de schauen : 1 m V1
de sehen : 1b m V17
de gucken : 1 l1 k9 m V1
es mirar : 1 m V1
it guardare : 1 m V1

concept seem.v 4 S*
nl lijken : 1 m V11
nl schijnen : 1 m V11
nl eruitzien : 1 m V5!106
en seem : 1 m V1
en look : 1 m V1
en appear : 1 l2 m V1
fr sembler : 1 m V1
fr paraître : 1 m V28
fr avoir l'air : 1 m V1x101
de scheinen : 1 m V11
de aussehen : 1b m V3!17
es parecer : 1 m V11
it sembrare : 1 p2 m V1
it parere : 1 p2 m V157

concept hear.v 4
nl horen : 1 m V1
en hear : 1 m V149
fr entendre : 1 m V20
de hören : 1 m V1
es oír : 1 m V117
it sentire : 1 m V20

concept listen.v 4 S*
nl luisteren : 1 m V2
en listen : 1 m V1
fr écouter : 1 m V1
de zuhören : 1 m V2!1
de hören : 1b m V1
es escuchar : 1 m V1
it ascoltare : 1 m V1

concept feel.v 4 30 S*
nl voelen : 1 m V1
en feel : 1 m V115
fr sentir : 1 m V21
de fühlen : 1 m V1
de spüren : 1 m V1
es sentir : 1 m V6
it sentire : 1 m V20
it provare : 1b m V1

concept eat.v 4 3 S*
nl eten : 1 m V120
en eat : 1 m V140
fr manger : 1 m V3
de essen : 1 m V110
de fressen : 1b m V17
es comer : 1 m V2
it mangiare : 1 m V3

concept drink.v 4 3 S*
nl drinken : 1 m V14
en drink : 1 m V141
fr boire : 1 m V110
de trinken : 1 m V14
es beber : 1 m V2
es tomar : 1b m V1
it bere : 1 m V113

concept sleep.v 4
nl slapen : 1 m V20
en sleep : 1 m V142
fr dormir : 1 m V21
de schlafen : 1 m V19
es dormir : 1 m V9
it dormire : 1 m V20

concept wake_up.v 4 S*
nl wakker worden : 1 p2 m V2x123
nl ontwaken : 1 p2 l2 m V501
en wake up : 1 m V1x178
en wake : 1 m V178
fr réveiller : 1 e1 m V1
de aufwachen : 1 p2 m V3!1
es despertarse : 1 e1 m V4
it svegliarsi : 1 e1 m V4

concept get_up.v 4 S*
nl opstaan : 1 p2 m V2!103
en get up : 1 m V1x105
fr lever : 1 e1 m V4
de aufstehen : 1 p2 m V3!104
es levantarse : 1 e1 m V1
it alzarsi : 1 e1 m V1

concept sit.v 4 S*
nl zitten : 1 m V121
en sit : 1 m V123
fr être assis : 1 m V1x100
de sitzen : 1 m V107
es estar sentado : 1 m V1x101
it essere seduto : 1 p2 m V1x100
it stare seduto : 1 p2 m V1x105

concept sit_down.v 4 S*
nl gaan zitten : 1 p2 m V1x102
en sit down : 1 m V1x123
fr asseoir : 1 e1 m V124
de setzen : 1 e1 m V1
de hinsetzen : 1 e1 m V3!1
es sentarse : 1 e1 m V4
it sedersi : 1 e1 m V117

concept stand.v 4
nl staan : 1 m V103
en stand : 1 m V124
fr être debout : 1 m V1x100
de stehen : 1 m V104
es estar de pie : 1 m V1x101
it stare in piedi : 1 p2 m V1x105

concept lie.v.recline 4 S*
nl liggen : 1 m V122
en lie : 1 m V155
fr être couché : 1 m V1x100
fr être allongé : 1 m V1x100
de liegen : 1 m V108
es estar acostado : 1 m V1x101
es estar tumbado : 1 k7 m V1x101
it essere sdraiato : 1 p2 m V1x100

concept lie_down.v 4 S*
nl gaan liggen : 1 p2 m V1x102
en lie down : 1 m V1x155
fr allonger : 1 e1 m V3
fr coucher : 1b e1 m V1
de hinlegen : 1 e1 m V3!1
es acostarse : 1 e1 m V7
es tumbarse : 1 e1 k7 m V1
it sdraiarsi : 1 e1 m V4
it coricarsi : 1 e1 m V2

concept lie.v.untruth 4
nl liegen : 1 m V12
en lie : 1 m V1
fr mentir : 1 m V21
de lügen : 1 m V131
es mentir : 1 m V6
it mentire : 1 m V20

concept walk.v 4 10 S*
nl lopen : 1 p3 m V20
nl wandelen : 1b p3 m V2
en walk : 1 m V1
fr marcher : 1 m V1
fr promener : 1b e1 m V4
de gehen : 1 p2 m V103
de laufen : 1b p2 m V19
es andar : 1 m V121
es caminar : 1 m V1
it camminare : 1 m V1
it passeggiare : 1b m V3

concept run.v 4 S*
nl rennen : 1 p3 m V1
nl hardlopen : 1 p3 m V4!20
en run : 1 m V120
fr courir : 1 m V116
de rennen : 1 p2 m V123
de laufen : 1 p2 m V19
es correr : 1 m V2
it correre : 1 p3 m V132

concept fly.v 4 10
nl vliegen : 1 p3 m V12
en fly : 1 m V145
fr voler : 1 m V1
de fliegen : 1 p3 m V13
es volar : 1 m V7
it volare : 1 p3 m V1

concept swim.v 4 15
nl zwemmen : 1 p3 m V15
en swim : 1 m V143
fr nager : 1 m V3
de schwimmen : 1 p3 m V15
es nadar : 1 m V1
it nuotare : 1 m V1

concept drive.v 4 10 S*
nl rijden : 1 p3 m V11
en drive : 1 m V138
fr conduire : 1 m V25
de fahren : 1 p3 m V18
es conducir : 1 m V118
es manejar : 1 k6 m V1
it guidare : 1 m V1

concept travel.v 4 10
nl reizen : 1 p3 m V1
en travel : 1 m V2
fr voyager : 1 m V3
de reisen : 1 p2 m V1
es viajar : 1 m V1
it viaggiare : 1 m V3

concept arrive.v 4 10 S*
nl aankomen : 1 p2 m V3!107
nl arriveren : 1 p2 m V1
en arrive : 1 m V1
fr arriver : 1 p2 m V1
de ankommen : 1 p2 m V2!106
es llegar : 1 m V14
it arrivare : 1 p2 m V1

concept leave.v.depart 4 10 S*
nl vertrekken : 1 p2 m V515
nl weggaan : 1 p2 m V3!102
en leave : 1 m V116
en depart : 1 l2 m V1
fr partir : 1 p2 m V21
de abfahren : 1 p2 m V2!18
de weggehen : 1 p2 m V3!103
es salir : 1 m V114
es irse : 1 e1 m V104
es marcharse : 1 e1 m V1
it partire : 1 p2 m V20

concept leave.v.abandon 4 S*
nl verlaten : 1 m V520
en leave : 1 m V116
fr quitter : 1 m V1
fr laisser : 1b m V1
de verlassen : 1 m V519
es dejar : 1 m V1
es abandonar : 1b m V1
it lasciare : 1 m V3

concept stay.v 4 S*
nl blijven : 1 p2 m V11
en stay : 1 m V1
en remain : 1 l2 m V1
fr rester : 1 p2 m V1
de bleiben : 1 p2 m V11
es quedarse : 1 e1 m V1
es permanecer : 1 l2 m V11
it restare : 1 p2 m V1
it rimanere : 1 p2 m V115
it stare : 1b p2 m V105

concept wait.v 4
nl wachten : 1 m V1
en wait : 1 m V1
fr attendre : 1 m V20
de warten : 1 m V1
es esperar : 1 m V1
it aspettare : 1 m V1

concept live.v.reside 4 5 S*
nl wonen : 1 m V1
en live : 1 m V1
fr habiter : 1 m V1
fr vivre : 1b m V114
de wohnen : 1 m V1
de leben : 1b m V1
es vivir : 1 m V3
it abitare : 1 m V1
it vivere : 1b p3 m V133

concept live.v.alive 4
nl leven : 1 m V1
en live : 1 m V1
fr vivre : 1 m V114
de leben : 1 m V1
es vivir : 1 m V3
it vivere : 1 p3 m V133

concept die.v 4 S*
nl sterven : 1 p2 m V16
nl overlijden : 1 p2 l2 m V511
nl doodgaan : 1 p2 l1 m V4!102
en die : 1 m V1
fr mourir : 1 p2 m V117
fr décéder : 1 p2 l2 m V5
de sterben : 1 p2 m V16
es morir : 1 m V130
es fallecer : 1 l2 m V11
it morire : 1 p2 m V121

concept be_born.v 4
nl geboren worden : 1 p2 m V2x123
en be born : 1 m V1x100
fr naître : 1 p2 m V118
de geboren werden : 1 p2 m V2x102
es nacer : 1 m V11
it nascere : 1 p2 m V123

concept work.v 4 13
nl werken : 1 m V1
en work : 1 m V1
fr travailler : 1 m V1
de arbeiten : 1 m V1
es trabajar : 1 m V1
it lavorare : 1 m V1

concept play.v 4 15
nl spelen : 1 m V1
en play : 1 m V1
fr jouer : 1 m V1
de spielen : 1 m V1
es jugar : 1 m V124
it giocare : 1 m V2

concept play.v.instrument 4 16 S*
nl spelen : 1 m V1
nl bespelen : 1 m V501
en play : 1 m V1
fr jouer : 1 m V1
de spielen : 1 m V1
es tocar : 1 m V13
it suonare : 1 m V1

concept learn.v 4 12
nl leren : 1 m V1
en learn : 1 m V182
fr apprendre : 1 m V27
de lernen : 1 m V1
es aprender : 1 m V2
it imparare : 1 m V1

concept teach.v 4 12 S*
nl leren : 1 m V1
nl onderwijzen : 1 m V511
nl lesgeven : 1 m V3!18
en teach : 1 m V150
fr enseigner : 1 m V1
fr apprendre : 1b m V27
de lehren : 1 m V1
de unterrichten : 1 m V501
es enseñar : 1 m V1
it insegnare : 1 m V1

concept study.v 4 12
nl studeren : 1 m V1
en study : 1 m V1
fr étudier : 1 m V1
de studieren : 1 m V501
de lernen : 1b m V1
es estudiar : 1 m V1
it studiare : 1 m V4

concept read.v 4 12
nl lezen : 1 m V18
en read : 1 m V129
fr lire : 1 m V111
de lesen : 1 m V17
es leer : 1 m V22
it leggere : 1 m V124

concept write.v 4 12
nl schrijven : 1 m V11
en write : 1 m V122
fr écrire : 1 m V112
de schreiben : 1 m V11
es escribir : 1 m V133
it scrivere : 1 m V125

concept open.v 4 S*
nl openen : 1 m V2
nl opendoen : 1 l1 m V4!105
nl openmaken : 1 m V4!1
en open : 1 m V1
fr ouvrir : 1 m V22
de öffnen : 1 m V1
de aufmachen : 1 l1 m V3!1
es abrir : 1 m V131
it aprire : 1 m V142

concept close.v 4 S*
nl sluiten : 1 m V13
nl dichtdoen : 1 l1 m V5!105
en close : 1 m V1
en shut : 1 m V10
fr fermer : 1 m V1
de schließen : 1 m V13
de zumachen : 1 l1 m V2!1
es cerrar : 1 m V4
it chiudere : 1 m V129

concept begin.v 4 14 S*
nl beginnen : 1 p2 m V514
nl starten : 1b p3 m V1
en begin : 1 m V119
en start : 1 m V1
fr commencer : 1 m V2
fr débuter : 1b m V1
de beginnen : 1 m V515
de anfangen : 1 m V2!20
es empezar : 1 m V17
es comenzar : 1 m V17
it cominciare : 1 p3 m V3
it iniziare : 1 p3 m V4

concept end.v 4 14 S*
nl eindigen : 1 p3 m V1
nl afmaken : 1b m V2!1
nl beëindigen : 1 l2 m V501
en end : 1 m V1
en finish : 1 m V1
fr finir : 1 m V10
fr terminer : 1 m V1
fr achever : 1 l2 m V4
de enden : 1 m V1
de beenden : 1 m V501
es terminar : 1 m V1
es acabar : 1 m V1
it finire : 1 p3 m V21
it terminare : 1 p3 m V1

concept stop.v 4 S*
nl stoppen : 1 p3 m V1
nl ophouden : 1 p3 m V2!20
en stop : 1 m V2
fr arrêter : 1 m V1
fr cesser : 1b m V1
de aufhören : 1 m V3!1
de anhalten : 1 m V2!19
de stoppen : 1 m V1
es parar : 1 m V1
es detener : 1 m V2!103
it fermare : 1 m V1
it smettere : 1 m V1!127

concept buy.v 4 11 S*
nl kopen : 1 m V116
en buy : 1 m V133
en purchase : 1 l2 m V1
fr acheter : 1 m V4
de kaufen : 1 m V1
es comprar : 1 m V1
it comprare : 1 m V1

concept sell.v 4 11
nl verkopen : 1 m V616
en sell : 1 m V137
fr vendre : 1 m V20
de verkaufen : 1 m V501
es vender : 1 m V2
it vendere : 1 m V10

concept pay.v 4 11 S*
nl betalen : 1 m V501
en pay : 1 m V126
fr payer : 1 m V7
de bezahlen : 1 m V501
de zahlen : 1 m V1
es pagar : 1 m V14
it pagare : 1 m V2

concept cost.v 4 11
nl kosten : 1 m V1
en cost : 1 m V10
fr coûter : 1 m V1
de kosten : 1 m V1
es costar : 1 m V7
it costare : 1 p2 m V1

concept find.v 4 S*
nl vinden : 1 m V14
en find : 1 m V113
fr trouver : 1 m V1
de finden : 1 m V14
es encontrar : 1 m V7
es hallar : 1 l2 m V1
it trovare : 1 m V1

concept lose.v 4
nl verliezen : 1 m V127
en lose : 1 m V125
fr perdre : 1 m V20
de verlieren : 1 m V513
es perder : 1 m V5
it perdere : 1 m V134

concept look_for.v 4 S*
nl zoeken : 1 m V119
en look for : 1 m V1x1
en search : 1b m V1
en seek : 1 l2 m V189
fr chercher : 1 m V1
de suchen : 1 m V1
es buscar : 1 m V13
it cercare : 1 m V2

concept help.v 4
nl helpen : 1 m V16
en help : 1 m V1
fr aider : 1 m V1
de helfen : 1 m V16
es ayudar : 1 m V1
it aiutare : 1 m V1

concept love.v 4 30 S*
nl houden van : 1 m V1x20
nl liefhebben : 1 l2 m V4!101
en love : 1 m V1
fr aimer : 1 m V1
de lieben : 1 m V1
es querer : 1 m V109
es amar : 1 l2 m V1
it amare : 1 m V1
it voler bene : 1 m V1x110

concept like.v 4 30 S*
nl leuk vinden : 1 m V2x14
nl mogen : 1b m V109
nl lusten : 1b m V1
en like : 1 m V1
fr aimer : 1 m V1
fr plaire : 1b m V120
de mögen : 1 m V118
de gefallen : 1b m V519
es gustar : 1 m V1
it piacere : 1 p2 m V122

concept hate.v 4 30 S*
nl haten : 1 m V1
en hate : 1 m V1
fr détester : 1 m V1
fr haïr : 1 l2 m V132
de hassen : 1 m V1
es odiar : 1 m V1
it odiare : 1 m V4

concept hope.v 4 30
nl hopen : 1 m V1
en hope : 1 m V1
fr espérer : 1 m V5
de hoffen : 1 m V1
es esperar : 1 m V1
it sperare : 1 m V1

concept wish.v 4 30 S*
nl wensen : 1 m V1
en wish : 1 m V1
fr souhaiter : 1 m V1
de wünschen : 1 m V1
es desear : 1 m V1
it desiderare : 1 m V1
it augurare : 1b m V1

concept use.v 4 S*
nl gebruiken : 1 m V501
en use : 1 m V1
fr utiliser : 1 m V1
fr employer : 1 m V7
de benutzen : 1 m V501
de gebrauchen : 1 m V501
de verwenden : 1 m V626
es usar : 1 m V1
es utilizar : 1 m V15
it usare : 1 m V1
it utilizzare : 1 m V1

concept try.v 4 S*
nl proberen : 1 m V1
nl trachten : 1 l2 m V1
en try : 1 m V1
en attempt : 1 l2 m V1
fr essayer : 1 m V7
fr tenter : 1 m V1
de versuchen : 1 m V501
de probieren : 1b m V501
es intentar : 1 m V1
es probar : 1b m V7
it provare : 1 m V1
it tentare : 1 m V1
