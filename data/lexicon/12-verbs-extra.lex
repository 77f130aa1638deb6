# Quilvera demo lexicon: further verbs.

concept have.v.auxiliary 4
nl hebben : 1 m V101
en have : 1 m V101
fr avoir : 1 m V101
de haben : 1 m V101
es haber : 1 m V102
it avere : 1 m V101

concept should.v 4 S*
nl moeten : 1 m V110
nl horen : 1b m V1
nl behoren : 1b m V501
en should : 1 m V206
fr devoir : 1 m V108
de sollen : 1 m V116
es deber : 1 m V2
it dovere : 1 m V111

concept continue.v 4 S*
nl doorgaan : 1 p2 m V4!102
nl voortzetten : 1 m V5!1
en continue : 1 m V1
en go on : 1 m V1x103
fr continuer : 1 m V1
de weitermachen : 1 m V6!1
de fortsetzen : 1 m V4!1
es continuar : 1 m V21
es seguir : 1 m V127
it continuare : 1 p3 m V1

concept offer.v 4 S*
nl aanbieden : 1 m V3!12
en offer : 1 m V1
fr offrir : 1 m V22
fr proposer : 1b m V1
de anbieten : 1 m V2!13
es ofrecer : 1 m V11
it offrire : 1 m V23

concept suffer.v 4 S*
nl lijden : 1 m V11
en suffer : 1 m V1
fr souffrir : 1 m V22
de leiden : 1 m V12
es sufrir : 1 m V3
es padecer : 1 m V11
it soffrire : 1 m V23

concept exist.v 4 S*
nl bestaan : 1 m V603
en exist : 1 m V1
fr exister : 1 m V1
de existieren : 1 m V501
de bestehen : 1b m V604
es existir : 1 m V3
it esistere : 1 p2 m V25

concept hit.v 4 S*
nl slaan : 1 m V104
en hit : 1 m V10
en beat : 1b m V185
fr frapper : 1 m V1
de schlagen : 1 m V18
es golpear : 1 m V1
es pegar : 1 m V14
it colpire : 1 m V21
it picchiare : 1 m V4

concept beat.v.defeat 4 15 S*
nl verslaan : 1 m V604
en beat : 1 m V185
en defeat : 1 m V1
fr battre : 1 m V26
fr vaincre : 1 m V128
de schlagen : 1 m V18
de besiegen : 1 m V501
es vencer : 1 m V23
es derrotar : 1 m V1
it battere : 1 m V10
it vincere : 1b m V149

concept bake.v 4 3 S*
nl bakken : 1 m V125
en bake : 1 m V1
fr cuire : 1 m V25
de backen : 1 m V130
es hornear : 1 m V1
it cuocere : 1 m V146
it infornare : 1b m V1

concept fry.v 4 3 S*
nl bakken : 1 m V125
nl braden : 1b m V22
en fry : 1 m V1
fr faire frire : 1 m V1x103
de braten : 1 m V19
es freír : 1 m V136
it friggere : 1 m V172

concept boil.v 4 3
nl koken : 1 m V1
en boil : 1 m V1
fr bouillir : 1 m V135
de kochen : 1 m V1
es hervir : 1 m V6
it bollire : 1 m V20

concept have_lunch.v 4 3 S*
nl lunchen : 1 m V1
en have lunch : 1 m V1x101
fr déjeuner : 1 m V1
de zu Mittag essen : 1 m V3x110
es almorzar : 1 m V18
es comer : 1b k7 m V2
it pranzare : 1 m V1

concept serve.v 4 3 S*
nl serveren : 1 m V1
nl bedienen : 1 m V501
en serve : 1 m V1
fr servir : 1 m V21
de servieren : 1 m V501
de bedienen : 1 m V501
es servir : 1 m V10
it servire : 1 m V20

concept freeze.v 4 8 S*
nl vriezen : 1 m V126
nl bevriezen : 1 m V626
en freeze : 1 m V167
fr geler : 1 m V4
fr congeler : 1b m V4
de frieren : 1 m V13
de gefrieren : 1 m V513
de einfrieren : 1b m V3!13
es helar : 1 m V4
es congelar : 1 m V1
it gelare : 1 p3 m V1
it congelare : 1 m V1

concept melt.v 4 S*
nl smelten : 1 p3 m V15
en melt : 1 m V1
fr fondre : 1 m V20
de schmelzen : 1 p3 m V129
es derretir : 1 m V10
es fundir : 1 m V3
it sciogliere : 1 p3 m V171

concept pray.v 4 20 S*
nl bidden : 1 m V128
en pray : 1 m V1
fr prier : 1 m V1
de beten : 1 m V1
es rezar : 1 m V15
es orar : 1 l2 m V1
it pregare : 1 m V2

concept hunt.v 4 6
nl jagen : 1 m V131
en hunt : 1 m V1
fr chasser : 1 m V1
de jagen : 1 m V1
es cazar : 1 m V15
it cacciare : 1 m V3

concept create.v 4 S*
nl scheppen : 1 m V132
nl creëren : 1 m V1
en create : 1 m V1
fr créer : 1 m V1
de schaffen : 1 m V128
de erschaffen : 1 m V628
es crear : 1 m V1
it creare : 1 m V1

concept produce.v 4 13 S*
nl produceren : 1 m V1
en produce : 1 m V1
en manufacture : 1b m V1
fr produire : 1 m V25
fr fabriquer : 1b m V1
de produzieren : 1 m V501
de herstellen : 1 m V3!1
es producir : 1 m V120
es fabricar : 1b m V13
it produrre : 1 m V22

concept dare.v 4 S*
nl durven : 1 m V134
en dare : 1 m V1
fr oser : 1 m V1
de wagen : 1 m V1
de trauen : 1 e1 m V1
es atreverse : 1 e1 m V2
it osare : 1 m V1

concept swear.v 4 19
nl zweren : 1 m V135
en swear : 1 m V191
fr jurer : 1 m V1
de schwören : 1 m V13
es jurar : 1 m V1
it giurare : 1 m V1

concept lay.v 4 S*
nl leggen : 1 m V1
en lay : 1 m V156
en put : 1b m V10
fr poser : 1 m V1
de legen : 1 m V1
es poner : 1 m V108
es colocar : 1 m V13
it posare : 1 m V1
it mettere : 1b m V127

concept ride.v 4 10
nl rijden : 1 p3 m V11
en ride : 1 m V157
fr monter : 1 p3 m V1
de reiten : 1 p3 m V12
es montar : 1 m V1
it cavalcare : 1 m V2

concept go_up.v 4 S*
nl stijgen : 1 p2 m V11
nl omhooggaan : 1 p2 m V6!102
nl naar boven gaan : 1 p2 m V3x102
en go up : 1 m V1x103
en rise : 1 m V158
en climb : 1b m V1
fr monter : 1 p2 m V1
de steigen : 1 p2 m V11
de hinaufgehen : 1 p2 m V6!103
es subir : 1 m V3
it salire : 1 p3 m V116

concept go_down.v 4 S*
nl dalen : 1 p2 m V1
nl afdalen : 1 p2 m V2!1
nl naar beneden gaan : 1 p2 m V3x102
en go down : 1 m V1x103
en descend : 1 l2 m V1
fr descendre : 1 p2 m V20
de hinuntergehen : 1 p2 m V8!103
de sinken : 1b p2 m V14
es bajar : 1 m V1
es descender : 1 m V5
it scendere : 1 p2 m V164

concept sink.v 4 S*
nl zinken : 1 p2 m V14
en sink : 1 m V172
fr couler : 1 m V1
de sinken : 1 p2 m V14
de untergehen : 1 p2 m V5!103
es hundirse : 1 e1 m V3
it affondare : 1 p3 m V1

concept shine.v 4 S*
nl schijnen : 1 m V11
en shine : 1 m V159
fr briller : 1 m V1
de scheinen : 1 m V11
es brillar : 1 m V1
it splendere : 1 m V10
it brillare : 1 m V1

concept shoot.v 4
nl schieten : 1 m V12
en shoot : 1 m V160
fr tirer : 1 m V1
de schießen : 1 m V13
es disparar : 1 m V1
it sparare : 1 m V1

concept bite.v 4
nl bijten : 1 m V11
en bite : 1 m V163
fr mordre : 1 m V20
de beißen : 1 m V12
es morder : 1 m V8
it mordere : 1 m V165

concept blow.v 4 8 S*
nl blazen : 1 m V20
nl waaien : 1b m V1
en blow : 1 m V164
fr souffler : 1 m V1
de blasen : 1 m V19
de wehen : 1b m V1
es soplar : 1 m V1
it soffiare : 1 m V4

concept dig.v 4
nl graven : 1 m V19
en dig : 1 m V165
fr creuser : 1 m V1
de graben : 1 m V18
es cavar : 1 m V1
it scavare : 1 m V1

concept feed.v 4 S*
nl voeren : 1 m V1
nl voeden : 1 m V1
en feed : 1 m V166
fr nourrir : 1 m V10
de füttern : 1 m V1
de ernähren : 1 m V501
es alimentar : 1 m V1
es dar de comer : 1 m V1x112
it nutrire : 1 m V20
it dare da mangiare : 1 m V1x104

concept lead.v 4 S*
nl leiden : 1 m V1
en lead : 1 m V168
en guide : 1 m V1
fr mener : 1 m V4
fr guider : 1 m V1
fr conduire : 1b m V25
de führen : 1 m V1
de leiten : 1 m V1
es guiar : 1 m V20
es dirigir : 1 m V16
es conducir : 1b m V118
it guidare : 1 m V1
it condurre : 1b m V22

concept light.v.fire 4
nl aansteken : 1 m V3!17
en light : 1 m V170
fr allumer : 1 m V1
de anzünden : 1 m V2!1
es encender : 1 m V5
it accendere : 1 m V139

concept switch_on.v 4 18 S*
nl aandoen : 1 m V3!105
nl aanzetten : 1 m V3!1
en switch on : 1 m V1x1
en turn on : 1 m V1x1
fr allumer : 1 m V1
de einschalten : 1 m V3!1
de anmachen : 1 l1 m V2!1
es encender : 1 m V5
es poner : 1b m V108
it accendere : 1 m V139

concept switch_off.v 4 18 S*
nl uitdoen : 1 m V3!105
nl uitzetten : 1 m V3!1
en switch off : 1 m V1x1
en turn off : 1 m V1x1
fr éteindre : 1 m V24
de ausschalten : 1 m V3!1
de ausmachen : 1 l1 m V3!1
es apagar : 1 m V14
it spegnere : 1 m V140

concept shake.v 4 S*
nl schudden : 1 m V1
en shake : 1 m V171
fr secouer : 1 m V1
de schütteln : 1 m V1
es sacudir : 1 m V3
es agitar : 1 m V1
it agitare : 1 m V1

concept stick.v 4 S*
nl plakken : 1 m V1
en stick : 1 m V174
en glue : 1 m V1
fr coller : 1 m V1
de kleben : 1 m V1
es pegar : 1 m V14
it incollare : 1 m V1
it attaccare : 1 m V2

concept tear.v 4 S*
nl scheuren : 1 m V1
en tear : 1 m V177
en rip : 1 m V2
fr déchirer : 1 m V1
de reißen : 1 m V12
de zerreißen : 1 m V512
es rasgar : 1 m V14
es romper : 1b m V135
it strappare : 1 m V1

concept bend.v 4 S*
nl buigen : 1 m V13
en bend : 1 m V179
fr plier : 1 m V1
fr courber : 1 m V1
de biegen : 1 m V13
de beugen : 1 m V1
es doblar : 1 m V1
it piegare : 1 m V2

concept spell.v 4 12
nl spellen : 1 m V1
en spell : 1 m V184
fr épeler : 1 m V6
de buchstabieren : 1 m V501
es deletrear : 1 m V1
it compitare : 1 m V1

concept sweep.v 4 5 S*
nl vegen : 1 m V1
en sweep : 1 m V190
fr balayer : 1 m V7
de fegen : 1 m V1
de kehren : 1 m V1
es barrer : 1 m V2
it spazzare : 1 m V1

concept forgive.v 4 S*
nl vergeven : 1 m V518
en forgive : 1 m V201
fr pardonner : 1 m V1
de verzeihen : 1 m V511
de vergeben : 1 m V517
es perdonar : 1 m V1
it perdonare : 1 m V1

concept sew.v 4 4
nl naaien : 1 m V1
en sew : 1 m V203
fr coudre : 1 m V129
de nähen : 1 m V1
es coser : 1 m V2
it cucire : 1 m V20

concept prove.v 4 S*
nl bewijzen : 1 m V511
en prove : 1 m V204
fr prouver : 1 m V1
fr démontrer : 1 m V1
de beweisen : 1 m V511
es probar : 1 m V7
es demostrar : 1 m V7
it provare : 1 m V1
it dimostrare : 1 m V1

concept bet.v 4 15
nl wedden : 1 m V1
en bet : 1 m V205
fr parier : 1 m V1
de wetten : 1 m V1
es apostar : 1 m V7
it scommettere : 1 m V4!127

concept swing.v 4 15
nl schommelen : 1 m V2
en swing : 1 m V176
fr balancer : 1 e1 m V2
de schaukeln : 1 m V1
es columpiarse : 1 e1 m V1
it dondolare : 1 m V1

concept be_worth.v 4 11
nl waard zijn : 1 m V2x100
en be worth : 1 m V1x100
fr valoir : 1 m V123
de wert sein : 1 m V2x100
es valer : 1 m V123
it valere : 1 p2 m V156

concept pick.v 4 7 S*
nl plukken : 1 m V1
en pick : 1 m V1
fr cueillir : 1 m V126
de pflücken : 1 m V1
es coger : 1 k7 m V16
es recoger : 1b m V16
it cogliere : 1 m V159
it raccogliere : 1b m V3!159

concept flee.v 4 S*
nl vluchten : 1 p2 m V1
en flee : 1 m V207
en escape : 1b m V1
fr fuir : 1 m V127
fr enfuir : 1 e1 m V2!127
de fliehen : 1 p2 m V13
de flüchten : 1 p2 m V1
es huir : 1 m V12
it fuggire : 1 p2 m V20
it scappare : 1 p2 m V1

concept solve.v 4 S*
nl oplossen : 1 m V2!1
en solve : 1 m V1
fr résoudre : 1 m V130
de lösen : 1 m V1
es resolver : 1 m V137
es solucionar : 1 m V1
it risolvere : 1 m V170

concept be_silent.v 4 S*
nl zwijgen : 1 m V11
en be silent : 1 m V1x100
en keep quiet : 1 m V1x118
fr taire : 1 e1 m V134
de schweigen : 1 m V11
es callarse : 1 e1 m V1
es callar : 1 m V1
it tacere : 1 m V155
it stare zitto : 1 p2 m V1x105

concept expect.v 4 S*
nl verwachten : 1 m V501
nl voorzien : 1b m V606
en expect : 1 m V1
fr attendre : 1 e1 m V20
fr prévoir : 1b m V136
de erwarten : 1 m V501
de vorhersehen : 1b m V6!17
es esperar : 1 m V1
es prever : 1b m V3!113
it aspettarsi : 1 e1 m V1
it prevedere : 1b m V3!128

concept name.v 4 S*
nl noemen : 1 m V1
en name : 1 m V1
en call : 1 m V1
fr nommer : 1 m V1
fr appeler : 1 m V6
de nennen : 1 m V122
es llamar : 1 m V1
es nombrar : 1 m V1
it chiamare : 1 m V1
it nominare : 1b m V1

concept cover.v 4 S*
nl bedekken : 1 m V501
nl toedekken : 1 m V3!1
en cover : 1 m V1
fr couvrir : 1 m V22
de bedecken : 1 m V501
de zudecken : 1 m V2!1
es cubrir : 1 m V132
es tapar : 1 m V1
it coprire : 1 m V145

concept discuss.v 4 17 S*
nl bespreken : 1 m V517
nl discussiëren : 1 m V1
en discuss : 1 m V1
fr discuter : 1 m V1
de besprechen : 1 m V516
de diskutieren : 1 m V501
es discutir : 1 m V3
it discutere : 1 m V152

concept take_off.v 4 4 S*
nl uittrekken : 1 m V3!15
nl uitdoen : 1 m V3!105
en take off : 1 m V1x109
fr enlever : 1 m V4
fr ôter : 1 m V1
de ausziehen : 1 m V3!111
de ablegen : 1 m V2!1
es quitarse : 1 e1 m V1
it togliersi : 1 e1 m V158
it togliere : 1 m V158

concept pretend.v 4 S*
nl doen alsof : 1 m V1x105
nl veinzen : 1 l2 m V1
en pretend : 1 m V1
fr faire semblant : 1 m V1x103
de vortäuschen : 1 m V3!1
de so tun als ob : 1 m V2x105
es fingir : 1 m V16
it fingere : 1 m V167
it fare finta : 1 m V1x103

concept reach.v 4 S*
nl bereiken : 1 m V501
en reach : 1 m V1
fr atteindre : 1 m V24
de erreichen : 1 m V501
es alcanzar : 1 m V15
es llegar a : 1 m V1x14
it raggiungere : 1 m V3!168
it giungere : 1 p2 m V168
