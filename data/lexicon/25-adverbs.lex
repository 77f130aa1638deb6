# Quilvera demo lexicon: adverbs.

concept here.adv 10 S*
nl hier : 1
en here : 1
fr ici : 1
de hier : 1
es aquí : 1
es acá : 1 k6
it qui : 1
it qua : 1

concept there.adv 10 S*
nl daar : 1
nl er : 1b
en there : 1
fr là : 1
fr là-bas : 1b
de da : 1
de dort : 1
es allí : 1
es ahí : 1b
es allá : 1b
it lì : 1
it là : 1

concept where.adv 10 S*
nl waar : 1
en where : 1
fr où : 1
de wo : 1
es dónde : 1
es donde : 1b
it dove : 1

concept when.adv 10 S*
nl wanneer : 1
en when : 1
fr quand : 1
de wann : 1
es cuándo : 1
it quando : 1

concept how.adv 10
nl hoe : 1
en how : 1
fr comment : 1
de wie : 1
es cómo : 1
it come : 1

concept why.adv 10 S*
nl waarom : 1
en why : 1
fr pourquoi : 1
de warum : 1
de wieso : 1 l1
es por qué : 1
it perché : 1

concept now.adv 10 14 S*
nl nu : 1
en now : 1
fr maintenant : 1
de jetzt : 1
de nun : 1
es ahora : 1
it ora : 1
it adesso : 1

concept then.adv.past 10 14 S*
nl toen : 1
nl destijds : 1 l2
en then : 1
en at that time : 1
fr alors : 1
fr à l'époque : 1
de damals : 1
es entonces : 1
it allora : 1

concept then.adv.next 10 14 S*
nl dan : 1
nl daarna : 1
en then : 1
en next : 1
fr puis : 1
fr ensuite : 1
de dann : 1
de danach : 1
es luego : 1
es después : 1
it poi : 1
it dopo : 1

concept today.adv 10 14
nl vandaag : 1
en today : 1
fr aujourd'hui : 1
de heute : 1
es hoy : 1
it oggi : 1

concept tomorrow.adv 10 14
nl morgen : 1
en tomorrow : 1
fr demain : 1
de morgen : 1
es mañana : 1
it domani : 1

concept yesterday.adv 10 14
nl gisteren : 1
en yesterday : 1
fr hier : 1
de gestern : 1
es ayer : 1
it ieri : 1

concept tonight.adv 10 14 S*
nl vanavond : 1
en tonight : 1
en this evening : 1
fr ce soir : 1
de heute Abend : 1
es esta noche : 1
it stasera : 1
it questa sera : 1

concept ago.adv 10 14
nl geleden : 1
en ago : 1
fr il y a : 1
de vor : 1
es hace : 1
it fa : 1

concept always.adv 10 14
nl altijd : 1
en always : 1
fr toujours : 1
de immer : 1
es siempre : 1
it sempre : 1

concept never.adv 10 14 S*
nl nooit : 1
en never : 1
fr jamais : 1
de nie : 1
de niemals : 1
es nunca : 1
es jamás : 1
it mai : 1

concept often.adv 10 14 S*
nl vaak : 1
nl dikwijls : 1
en often : 1
fr souvent : 1
de oft : 1
es a menudo : 1
es con frecuencia : 1
it spesso : 1

concept sometimes.adv 10 14 S*
nl soms : 1
en sometimes : 1
fr parfois : 1
fr quelquefois : 1
de manchmal : 1
es a veces : 1
it a volte : 1
it qualche volta : 1

concept usually.adv 10 14 S*
nl meestal : 1
nl gewoonlijk : 1
en usually : 1
fr d'habitude : 1
fr habituellement : 1
de meistens : 1
de gewöhnlich : 1
de normalerweise : 1
es normalmente : 1
es generalmente : 1
es por lo general : 1
it di solito : 1
it solitamente : 1

concept already.adv 10 14 S*
nl al : 1
nl reeds : 1 l2
en already : 1
fr déjà : 1
de schon : 1
de bereits : 1
es ya : 1
it già : 1

concept still.adv 10 14 S*
nl nog : 1
en still : 1
fr encore : 1
fr toujours : 1b
de noch : 1
es todavía : 1
es aún : 1
it ancora : 1

concept soon.adv 10 14 S*
nl gauw : 1
nl binnenkort : 1
nl spoedig : 1 l2
en soon : 1
fr bientôt : 1
de bald : 1
es pronto : 1
it presto : 1

concept later.adv 10 14 S*
nl later : 1
en later : 1
fr plus tard : 1
de später : 1
es más tarde : 1
es luego : 1b
it più tardi : 1
it dopo : 1b

concept early.adv 10 14 S*
nl vroeg : 1
en early : 1
fr tôt : 1
fr de bonne heure : 1
de früh : 1
es temprano : 1
it presto : 1

concept late.adv 10 14
nl laat : 1
en late : 1
fr tard : 1
de spät : 1
es tarde : 1
it tardi : 1

concept first.adv 10 S*
nl eerst : 1
en first : 1
en at first : 1b
fr d'abord : 1
de zuerst : 1
es primero : 1
it prima : 1

concept finally.adv 10 S*
nl eindelijk : 1
nl ten slotte : 1b
en finally : 1
en at last : 1
fr enfin : 1
fr finalement : 1
de endlich : 1
de schließlich : 1b
es por fin : 1
es finalmente : 1
it finalmente : 1
it infine : 1b

concept immediately.adv 10 S*
nl meteen : 1
nl direct : 1
nl onmiddellijk : 1 l2
en immediately : 1
en at once : 1
en straight away : 1
fr tout de suite : 1
fr immédiatement : 1
de sofort : 1
de gleich : 1
es enseguida : 1
es inmediatamente : 1
it subito : 1
it immediatamente : 1

concept suddenly.adv 10 S*
nl plotseling : 1
nl opeens : 1
nl ineens : 1
en suddenly : 1
fr soudain : 1
fr tout à coup : 1
de plötzlich : 1
es de repente : 1
it improvvisamente : 1
it all'improvviso : 1
it di colpo : 1

concept again.adv 10 S*
nl weer : 1
nl opnieuw : 1
en again : 1
fr encore : 1
fr de nouveau : 1
de wieder : 1
de noch einmal : 1
es otra vez : 1
es de nuevo : 1
it di nuovo : 1
it ancora : 1b

concept just.adv 10 S*
nl net : 1
nl zojuist : 1
en just : 1
fr juste : 1
de gerade : 1
de eben : 1
es justo : 1
es recién : 1 k6
it appena : 1

concept together.adv 10
nl samen : 1
en together : 1
fr ensemble : 1
de zusammen : 1
es juntos : 1
it insieme : 1

concept very.adv 10 S*
nl heel : 1
nl erg : 1
nl zeer : 1 l2
en very : 1
fr très : 1
de sehr : 1
es muy : 1
it molto : 1

concept too.adv.excess 10
nl te : 1
en too : 1
fr trop : 1
de zu : 1
es demasiado : 1
it troppo : 1

concept also.adv 10 S*
nl ook : 1
en also : 1
en too : 1
fr aussi : 1
de auch : 1
es también : 1
it anche : 1

concept even.adv 10 S*
nl zelfs : 1
en even : 1
fr même : 1
de sogar : 1
de selbst : 1
es incluso : 1
es hasta : 1b
it perfino : 1
it anche : 1b

concept only.adv 10 S*
nl alleen : 1
nl slechts : 1 l2
nl maar : 1 l1
en only : 1
fr seulement : 1
de nur : 1
es solo : 1
es solamente : 1
it solo : 1
it soltanto : 1

concept almost.adv 10 S*
nl bijna : 1
en almost : 1
en nearly : 1
fr presque : 1
de fast : 1
de beinahe : 1
es casi : 1
it quasi : 1

concept about.adv.approximately 10 22 S*
nl ongeveer : 1
nl circa : 1
en about : 1
en approximately : 1
en roughly : 1
fr environ : 1
fr à peu près : 1
de etwa : 1
de ungefähr : 1
es aproximadamente : 1
es más o menos : 1
it circa : 1
it più o meno : 1

concept exactly.adv 10 S*
nl precies : 1
nl juist : 1
en exactly : 1
fr exactement : 1
de genau : 1
es exactamente : 1
es justo : 1
it esattamente : 1
it proprio : 1

concept perhaps.adv 10 S*
nl misschien : 1
en perhaps : 1
en maybe : 1
fr peut-être : 1
de vielleicht : 1
es quizá : 1
es quizás : 1
es tal vez : 1
it forse : 1

concept of_course.adv 10 S*
nl natuurlijk : 1
nl uiteraard : 1 l2
en of course : 1
en naturally : 1
fr bien sûr : 1
fr évidemment : 1
de natürlich : 1
de selbstverständlich : 1
es claro : 1
es por supuesto : 1
es desde luego : 1
it certo : 1
it naturalmente : 1
it ovviamente : 1

concept really.adv 10 S*
nl echt : 1
nl werkelijk : 1
en really : 1
fr vraiment : 1
de wirklich : 1
es realmente : 1
es de verdad : 1
it davvero : 1
it veramente : 1

concept especially.adv 10 S*
nl vooral : 1
nl in het bijzonder : 1
en especially : 1
en particularly : 1
fr surtout : 1
fr particulièrement : 1
de besonders : 1
de vor allem : 1
es sobre todo : 1
es especialmente : 1
it soprattutto : 1
it specialmente : 1

concept gladly.adv 10 S*
nl graag : 1
en gladly : 1
en with pleasure : 1
fr volontiers : 1
fr avec plaisir : 1
de gern : 1
de gerne : 1
es con gusto : 1
es con mucho gusto : 1
it volentieri : 1
it con piacere : 1

concept not.adv 10
nl niet : 1
en not : 1
fr pas : 1
fr ne : 1b
de nicht : 1
es no : 1
it non : 1

concept well.adv 10
nl goed : 1
en well : 1
fr bien : 1
de gut : 1
es bien : 1
it bene : 1

concept badly.adv 10
nl slecht : 1
en badly : 1
fr mal : 1
de schlecht : 1
es mal : 1
it male : 1

concept quickly.adv 10 S*
nl snel : 1
nl vlug : 1
en quickly : 1
en fast : 1
fr vite : 1
fr rapidement : 1
de schnell : 1
es rápido : 1
es rápidamente : 1
es deprisa : 1
it velocemente : 1
it in fretta : 1
it presto : 1b

concept slowly.adv 10 S*
nl langzaam : 1
en slowly : 1
fr lentement : 1
de langsam : 1
es despacio : 1
es lentamente : 1
it piano : 1
it lentamente : 1

concept much.adv 10 S*
nl veel : 1
en much : 1
en a lot : 1
fr beaucoup : 1
de viel : 1
es mucho : 1
it molto : 1

concept little.adv 10 S*
nl weinig : 1
en little : 1
fr peu : 1
de wenig : 1
es poco : 1
it poco : 1

concept a_little.adv 10 S*
nl een beetje : 1
nl wat : 1 l1
en a little : 1
en a bit : 1 l1
fr un peu : 1
de ein bisschen : 1
de etwas : 1
es un poco : 1
it un po' : 1

concept more.adv 10
nl meer : 1
en more : 1
fr plus : 1
de mehr : 1
es más : 1
it più : 1

concept less.adv 10
nl minder : 1
en less : 1
fr moins : 1
de weniger : 1
es menos : 1
it meno : 1

concept enough.adv 10 S*
nl genoeg : 1
nl voldoende : 1 l2
en enough : 1
fr assez : 1
de genug : 1
es bastante : 1
es suficiente : 1b
it abbastanza : 1

concept quite.adv 10 S*
nl vrij : 1
nl tamelijk : 1
nl nogal : 1
en quite : 1
en rather : 1
en fairly : 1
fr assez : 1
de ziemlich : 1
es bastante : 1
it piuttosto : 1
it abbastanza : 1

concept so.adv.degree 10 S*
nl zo : 1
en so : 1
fr si : 1
fr tellement : 1
de so : 1
es tan : 1
it così : 1

concept home.adv.to 10 5
nl naar huis : 1
en home : 1
fr à la maison : 1
de nach Hause : 1
es a casa : 1
it a casa : 1

concept home.adv.at 10 5 S*
nl thuis : 1
en at home : 1
fr à la maison : 1
fr chez soi : 1
de zu Hause : 1
es en casa : 1
it a casa : 1

concept inside.adv 10 S*
nl binnen : 1
en inside : 1
en indoors : 1b
fr dedans : 1
fr à l'intérieur : 1
de drinnen : 1
de innen : 1
es dentro : 1
es adentro : 1 k6
it dentro : 1

concept outside.adv 10 S*
nl buiten : 1
en outside : 1
en outdoors : 1b
fr dehors : 1
fr à l'extérieur : 1
de draußen : 1
de außen : 1
es fuera : 1
es afuera : 1 k6
it fuori : 1

concept above.adv 10 S*
nl boven : 1
en above : 1
en upstairs : 1b
fr en haut : 1
de oben : 1
es arriba : 1
it sopra : 1
it di sopra : 1

concept below.adv 10 S*
nl beneden : 1
nl onder : 1
en below : 1
en downstairs : 1b
fr en bas : 1
de unten : 1
es abajo : 1
it sotto : 1
it di sotto : 1

concept up.adv 10 S*
nl omhoog : 1
nl naar boven : 1
en up : 1
en upwards : 1
fr vers le haut : 1
fr en haut : 1b
de nach oben : 1
de hinauf : 1
es hacia arriba : 1
es arriba : 1b
it su : 1
it in alto : 1

concept down.adv 10 S*
nl omlaag : 1
nl naar beneden : 1
en down : 1
en downwards : 1
fr vers le bas : 1
fr en bas : 1b
de nach unten : 1
de hinunter : 1
es hacia abajo : 1
es abajo : 1b
it giù : 1
it in basso : 1

concept everywhere.adv 10 S*
nl overal : 1
en everywhere : 1
fr partout : 1
de überall : 1
es en todas partes : 1
es por todas partes : 1
it dappertutto : 1
it ovunque : 1

concept nowhere.adv 10 S*
nl nergens : 1
en nowhere : 1
fr nulle part : 1
de nirgends : 1
de nirgendwo : 1
es en ninguna parte : 1
it da nessuna parte : 1

concept somewhere.adv 10 S*
nl ergens : 1
en somewhere : 1
fr quelque part : 1
de irgendwo : 1
es en alguna parte : 1
es en algún sitio : 1
it da qualche parte : 1

concept far.adv 10 S*
nl ver : 1
en far : 1
en far away : 1
fr loin : 1
de weit : 1
de fern : 1
es lejos : 1
it lontano : 1

concept near.adv 10 S*
nl dichtbij : 1
en near : 1
en nearby : 1
en close : 1
fr près : 1
de nahe : 1
de in der Nähe : 1
es cerca : 1
it vicino : 1
