# Quilvera demo lexicon: articles, pronouns, prepositions, conjunctions.
# Articles and the demonstratives code the forms as senses: 1 masculine singular, 2 feminine singular,
# 3 neuter singular, 4 plural (masculine or both genders), 5 feminine plural. A form that is used only
# in some positions (English an, Italian lo, gli) holds its senses as secondary ones.

# Articles.

concept the.art 1
nl de : 1/2/4/5
nl het : 3 g3
en the : 1/2/3/4/5
fr le : 1/3 g1
fr la : 2 g2
fr les : 4/5 n1
fr l' : 1b/2b/3b
de der : 1 g1
de die : 2 g2 | 4/5 n1
de das : 3 g3
es el : 1/3 g1
es la : 2 g2
es los : 4 g1 n1
es las : 5 g2 n1
es lo : 3b
it il : 1/3 g1
it lo : 1b/3b g1
it la : 2 g2
it l' : 1b/2b/3b
it i : 4 g1 n1
it gli : 4b g1 n1
it le : 5 g2 n1

concept a.art 1
nl een : 1/2/3
en a : 1/2/3
en an : 1b/2b/3b
fr un : 1/3 g1
fr une : 2 g2
de ein : 1/3
de eine : 2 g2
es un : 1/3 g1
es una : 2 g2
it un : 1/3 g1
it uno : 1b/3b g1
it una : 2 g2
it un' : 2b g2

# Personal pronouns: subject forms.

concept I.pron 2 S*
nl ik : 1
en I : 1
fr je : 1
fr moi : 1b
de ich : 1
es yo : 1
it io : 1

concept you.pron.sg 2 S*
nl jij : 1
nl je : 1
en you : 1
fr tu : 1
fr toi : 1b
de du : 1
es tú : 1
es vos : 1 k6
it tu : 1

concept you.pron.formal 2
nl u : 1
en you : 1
fr vous : 1
de Sie : 1
es usted : 1
it Lei : 1

concept he.pron 2 S*
nl hij : 1
en he : 1
fr il : 1
fr lui : 1b
de er : 1
es él : 1
it lui : 1
it egli : 1 l5

concept she.pron 2 S*
nl zij : 1
nl ze : 1
en she : 1
fr elle : 1
de sie : 1
es ella : 1
it lei : 1
it essa : 1 l5

concept it.pron 2 S*
nl het : 1
en it : 1
fr ce : 1
fr il : 1b
fr ça : 1b l1
de es : 1
es ello : 1 l2
es lo : 1b
it esso : 1 l5
it lo : 1b

concept we.pron 2 S*
nl wij : 1
nl we : 1
en we : 1
fr nous : 1
fr on : 1b l1
de wir : 1
es nosotros : 1 g1
es nosotras : 1 g2
it noi : 1

concept you.pron.pl 2 S*
nl jullie : 1
en you : 1
fr vous : 1
de ihr : 1
es vosotros : 1 g1 k7
es vosotras : 1 g2 k7
es ustedes : 1 k6
it voi : 1

concept they.pron 2 S*
nl zij : 1
nl ze : 1
en they : 1
fr ils : 1 g1
fr elles : 1 g2
de sie : 1
es ellos : 1 g1
es ellas : 1 g2
it loro : 1
it essi : 1 g1 l5
it esse : 1 g2 l5

# Object forms.

concept me.pron 2 S*
nl mij : 1
nl me : 1
en me : 1
fr me : 1
fr moi : 1
de mich : 1
de mir : 1b
es me : 1
es mí : 1
it mi : 1
it me : 1

concept him.pron 2 S*
nl hem : 1
en him : 1
fr le : 1
fr lui : 1b
de ihn : 1
de ihm : 1b
es lo : 1
es le : 1b
it lo : 1
it gli : 1b
it lui : 1

concept her.pron 2 S*
nl haar : 1
nl ze : 1
en her : 1
fr la : 1
fr lui : 1b
de sie : 1
de ihr : 1b
es la : 1
es le : 1b
it la : 1
it le : 1b
it lei : 1

concept us.pron 2 S*
nl ons : 1
en us : 1
fr nous : 1
de uns : 1
es nos : 1
es nosotros : 1b
it ci : 1
it noi : 1b

concept them.pron 2 S*
nl hen : 1
nl hun : 1
nl ze : 1
en them : 1
fr les : 1
fr leur : 1b
fr eux : 1b
de sie : 1
de ihnen : 1b
es los : 1 g1
es las : 1 g2
es les : 1b
it li : 1 g1
it le : 1 g2
it loro : 1b

# Possessives.

concept my.pron 2
nl mijn : 1
en my : 1
fr mon : 1 g1
fr ma : 1 g2
fr mes : 1 n1
de mein : 1
es mi : 1
es mis : 1 n1
it mio : 1 g1
it mia : 1 g2
it miei : 1 g1 n1
it mie : 1 g2 n1

concept your.pron.sg 2
nl jouw : 1
nl je : 1 l1
en your : 1
fr ton : 1 g1
fr ta : 1 g2
fr tes : 1 n1
de dein : 1
es tu : 1
es tus : 1 n1
it tuo : 1 g1
it tua : 1 g2
it tuoi : 1 g1 n1
it tue : 1 g2 n1

concept his.pron 2
nl zijn : 1
en his : 1
fr son : 1 g1
fr sa : 1 g2
fr ses : 1 n1
de sein : 1
es su : 1
es sus : 1 n1
it suo : 1 g1
it sua : 1 g2
it suoi : 1 g1 n1
it sue : 1 g2 n1

concept her.pron.possessive 2
nl haar : 1
en her : 1
fr son : 1 g1
fr sa : 1 g2
fr ses : 1 n1
de ihr : 1
es su : 1
es sus : 1 n1
it suo : 1 g1
it sua : 1 g2
it suoi : 1 g1 n1
it sue : 1 g2 n1

concept our.pron 2
nl ons : 1 g3
nl onze : 1
en our : 1
fr notre : 1
fr nos : 1 n1
de unser : 1
es nuestro : 1 g1
es nuestra : 1 g2
es nuestros : 1 g1 n1
es nuestras : 1 g2 n1
it nostro : 1 g1
it nostra : 1 g2
it nostri : 1 g1 n1
it nostre : 1 g2 n1

concept their.pron 2
nl hun : 1
en their : 1
fr leur : 1
fr leurs : 1 n1
de ihr : 1
es su : 1
es sus : 1 n1
it loro : 1

# Demonstratives.

concept this.pron 2
nl deze : 1/2/4
nl dit : 3 g3
en this : 1/2/3
en these : 4 n1
fr ce : 1/3 g1
fr cet : 1b/3b g1
fr cette : 2 g2
fr ces : 4 n1
de dieser : 1 g1
de diese : 2 g2 | 4 n1
de dieses : 3 g3
es este : 1 g1
es esta : 2 g2
es esto : 3
es estos : 4 g1 n1
es estas : 4b g2 n1
it questo : 1/3 g1
it questa : 2 g2
it questi : 4 g1 n1
it queste : 4b g2 n1

concept that.pron 2
nl die : 1/2/4
nl dat : 3 g3
en that : 1/2/3
en those : 4 n1
fr ce : 1/3 g1
fr cette : 2 g2
fr ces : 4 n1
fr cela : 3b
fr ça : 3b l1
de der : 1 g1
de die : 2 g2 | 4 n1
de das : 3 g3
de jener : 1b g1 l2
es ese : 1 g1
es esa : 2 g2
es eso : 3
es esos : 4 g1 n1
es esas : 4b g2 n1
es aquel : 1b g1
it quello : 1/3 g1
it quella : 2 g2
it quelli : 4 g1 n1
it quelle : 4b g2 n1

# Interrogatives.

concept who.pron 2
nl wie : 1
en who : 1
fr qui : 1
de wer : 1
es quién : 1
it chi : 1

concept what.pron 2 S*
nl wat : 1
en what : 1
fr que : 1
fr quoi : 1
de was : 1
es qué : 1
it che : 1
it cosa : 1

concept which.pron 2
nl welk : 1 g3
nl welke : 1
en which : 1
fr quel : 1 g1
fr quelle : 1 g2
de welcher : 1
es cuál : 1
it quale : 1

# Indefinites.

concept everybody.pron 2 S*
nl iedereen : 1
en everybody : 1
en everyone : 1
fr tout le monde : 1
de jeder : 1
de alle : 1
es todos : 1
es todo el mundo : 1
it tutti : 1
it ognuno : 1

concept everything.pron 2
nl alles : 1
en everything : 1
fr tout : 1
de alles : 1
es todo : 1
it tutto : 1

concept nothing.pron 2 S*
nl niets : 1
nl niks : 1 l1
en nothing : 1
fr rien : 1
de nichts : 1
es nada : 1
it niente : 1
it nulla : 1

concept somebody.pron 2 S*
nl iemand : 1
en somebody : 1
en someone : 1
fr quelqu'un : 1
de jemand : 1
es alguien : 1
it qualcuno : 1

concept something.pron 2
nl iets : 1
en something : 1
fr quelque chose : 1
de etwas : 1
es algo : 1
it qualcosa : 1

concept nobody.pron 2 S*
nl niemand : 1
en nobody : 1
en no one : 1
fr personne : 1
de niemand : 1
es nadie : 1
it nessuno : 1

concept all.pron 2
nl alle : 1
en all : 1
fr tout : 1 g1
fr toute : 1 g2
fr tous : 1 g1 n1
fr toutes : 1 g2 n1
de alle : 1
es todo : 1 g1
es toda : 1 g2
es todos : 1 g1 n1
es todas : 1 g2 n1
it tutto : 1 g1
it tutta : 1 g2
it tutti : 1 g1 n1
it tutte : 1 g2 n1

concept every.pron 2 S*
nl elk : 1 g3
nl elke : 1
nl ieder : 1 g3
nl iedere : 1
en every : 1
en each : 1
fr chaque : 1
de jeder : 1
es cada : 1
it ogni : 1

concept some.pron 2 S*
nl sommige : 1
nl enkele : 1
en some : 1
fr quelques : 1 n1
de einige : 1
es algunos : 1 g1 n1
es algunas : 1 g2 n1
it alcuni : 1 g1 n1
it alcune : 1 g2 n1
it qualche : 1

concept other.pron 2
nl ander : 1
nl andere : 1
en other : 1
fr autre : 1
de ander : 1
es otro : 1 g1
es otra : 1 g2
it altro : 1 g1
it altra : 1 g2

# Prepositions.

concept in.prep 5
nl in : 1
en in : 1
fr dans : 1
fr en : 1b
de in : 1
es en : 1
it in : 1

concept on.prep 5 S*
nl op : 1
en on : 1
fr sur : 1
de auf : 1
de an : 1b
es en : 1
es sobre : 1
it su : 1
it sopra : 1b

concept under.prep 5 S*
nl onder : 1
en under : 1
en below : 1b
fr sous : 1
de unter : 1
es debajo de : 1
es bajo : 1
it sotto : 1

concept above.prep 5 S*
nl boven : 1
en above : 1
en over : 1b
fr au-dessus de : 1
de über : 1
es encima de : 1
es sobre : 1b
it sopra : 1

concept behind.prep 5
nl achter : 1
en behind : 1
fr derrière : 1
de hinter : 1
es detrás de : 1
it dietro : 1

concept in_front_of.prep 5 S*
nl voor : 1
en in front of : 1
fr devant : 1
de vor : 1
es delante de : 1
it davanti a : 1

concept next_to.prep 5 S*
nl naast : 1
en next to : 1
en beside : 1
fr à côté de : 1
de neben : 1
es al lado de : 1
it accanto a : 1

concept between.prep 5 S*
nl tussen : 1
en between : 1
fr entre : 1
de zwischen : 1
es entre : 1
it tra : 1
it fra : 1

concept among.prep 5 S*
nl onder : 1
nl tussen : 1
en among : 1
fr parmi : 1
de unter : 1
es entre : 1
it tra : 1
it fra : 1

concept through.prep 5 S*
nl door : 1
en through : 1
fr à travers : 1
fr par : 1b
de durch : 1
es por : 1
es a través de : 1
it attraverso : 1
it per : 1b

concept around.prep 5 S*
nl rond : 1
nl om : 1
nl rondom : 1
en around : 1
en round : 1
fr autour de : 1
de um : 1
es alrededor de : 1
it intorno a : 1

concept along.prep 5
nl langs : 1
en along : 1
fr le long de : 1
de entlang : 1
es a lo largo de : 1
it lungo : 1

concept against.prep 5
nl tegen : 1
en against : 1
fr contre : 1
de gegen : 1
es contra : 1
it contro : 1

concept to.prep 5 S*
nl naar : 1
en to : 1
fr à : 1
fr vers : 1b
de nach : 1
de zu : 1
es a : 1
it a : 1

concept towards.prep 5 S*
nl naar : 1
nl richting : 1
en towards : 1
fr vers : 1
de zu : 1
de in Richtung : 1
es hacia : 1
it verso : 1

concept from.prep 5 S*
nl van : 1
nl uit : 1
en from : 1
fr de : 1
de von : 1
de aus : 1
es de : 1
es desde : 1
it da : 1

concept of.prep 5
nl van : 1
en of : 1
fr de : 1
de von : 1
es de : 1
it di : 1

concept out_of.prep 5 S*
nl uit : 1
en out of : 1
fr hors de : 1
de aus : 1
es fuera de : 1
it fuori da : 1

concept with.prep 5
nl met : 1
en with : 1
fr avec : 1
de mit : 1
es con : 1
it con : 1

concept without.prep 5
nl zonder : 1
en without : 1
fr sans : 1
de ohne : 1
es sin : 1
it senza : 1

concept for.prep 5 S*
nl voor : 1
en for : 1
fr pour : 1
de für : 1
es para : 1
es por : 1b
it per : 1

concept at.prep.place 5 S*
nl bij : 1
en at : 1
en by : 1b
fr chez : 1
fr près de : 1b
de bei : 1
es en casa de : 1
es junto a : 1b
it da : 1
it presso : 1 l2

concept by.prep.agent 5 S*
nl door : 1
en by : 1
fr par : 1
de von : 1
de durch : 1b
es por : 1
it da : 1

concept about.prep.topic 5 S*
nl over : 1
en about : 1
fr sur : 1
fr au sujet de : 1
de über : 1
es sobre : 1
es acerca de : 1
it su : 1
it di : 1b

concept after.prep 5
nl na : 1
en after : 1
fr après : 1
de nach : 1
es después de : 1
it dopo : 1

concept before.prep 5 14
nl voor : 1
en before : 1
fr avant : 1
de vor : 1
es antes de : 1
it prima di : 1

concept since.prep 5 14 S*
nl sinds : 1
nl sedert : 1 l2
en since : 1
fr depuis : 1
de seit : 1
es desde : 1
it da : 1

concept until.prep 5 14 S*
nl tot : 1
en until : 1
en till : 1
fr jusqu'à : 1
de bis : 1
es hasta : 1
it fino a : 1

concept during.prep 5 14 S*
nl tijdens : 1
nl gedurende : 1 l2
en during : 1
fr pendant : 1
fr durant : 1
de während : 1
es durante : 1
it durante : 1

concept like.prep 5 S*
nl zoals : 1
nl als : 1
en like : 1
en as : 1b
fr comme : 1
de wie : 1
es como : 1
it come : 1

concept except.prep 5 S*
nl behalve : 1
en except : 1
en except for : 1
fr sauf : 1
fr excepté : 1
de außer : 1
es excepto : 1
es salvo : 1
es menos : 1
it tranne : 1
it eccetto : 1

concept instead_of.prep 5 S*
nl in plaats van : 1
en instead of : 1
fr au lieu de : 1
de statt : 1
de anstatt : 1
es en lugar de : 1
es en vez de : 1
it invece di : 1
it al posto di : 1

concept despite.prep 5 S*
nl ondanks : 1
en despite : 1
en in spite of : 1
fr malgré : 1
de trotz : 1
es a pesar de : 1
it nonostante : 1
it malgrado : 1

concept because_of.prep 5 S*
nl vanwege : 1
nl wegens : 1
en because of : 1
fr à cause de : 1
de wegen : 1
es a causa de : 1
es por : 1b
it a causa di : 1
it per : 1b

concept according_to.prep 5 S*
nl volgens : 1
en according to : 1
fr selon : 1
fr d'après : 1
de nach : 1b
de laut : 1
de gemäß : 1 l2
es según : 1
it secondo : 1

concept near.prep 5 S*
nl bij : 1
nl dicht bij : 1
en near : 1
en close to : 1
fr près de : 1
de in der Nähe von : 1
de nahe : 1
es cerca de : 1
it vicino a : 1

# Conjunctions.

concept and.conj 6
nl en : 1
en and : 1
fr et : 1
de und : 1
es y : 1
es e : 1b
it e : 1
it ed : 1b

concept or.conj 6
nl of : 1
en or : 1
fr ou : 1
de oder : 1
es o : 1
es u : 1b
it o : 1
it oppure : 1

concept but.conj 6 S*
nl maar : 1
en but : 1
fr mais : 1
de aber : 1
de sondern : 1b
es pero : 1
es sino : 1b
it ma : 1
it però : 1

concept because.conj 6 S*
nl omdat : 1
nl want : 1
en because : 1
fr parce que : 1
fr car : 1
de weil : 1
de denn : 1
es porque : 1
it perché : 1
it poiché : 1 l2

concept if.conj 6 S*
nl als : 1
nl indien : 1 l2
en if : 1
fr si : 1
de wenn : 1
de falls : 1
es si : 1
it se : 1

concept whether.conj 6
nl of : 1
en whether : 1
en if : 1
fr si : 1
de ob : 1
es si : 1
it se : 1

concept that.conj 6
nl dat : 1
en that : 1
fr que : 1
de dass : 1
es que : 1
it che : 1

concept when.conj 6 14 S*
nl wanneer : 1
nl als : 1
nl toen : 1b
en when : 1
fr quand : 1
fr lorsque : 1
de wenn : 1
de als : 1b
es cuando : 1
it quando : 1

concept while.conj 6 14 S*
nl terwijl : 1
en while : 1
fr pendant que : 1
de während : 1
es mientras : 1
it mentre : 1

concept before.conj 6 14
nl voordat : 1
nl voor : 1
en before : 1
fr avant que : 1
de bevor : 1
es antes de que : 1
it prima che : 1

concept after.conj 6 14
nl nadat : 1
en after : 1
fr après que : 1
de nachdem : 1
es después de que : 1
it dopo che : 1

concept until.conj 6 14 S*
nl totdat : 1
nl tot : 1
en until : 1
en till : 1
fr jusqu'à ce que : 1
de bis : 1
es hasta que : 1
it finché : 1
it fino a quando : 1

concept since.conj.because 6 S*
nl aangezien : 1
nl omdat : 1b
en since : 1
en as : 1
fr puisque : 1
fr comme : 1
de da : 1
es ya que : 1
es como : 1
it siccome : 1
it dato che : 1

concept although.conj 6 S*
nl hoewel : 1
nl ofschoon : 1 l2
en although : 1
en though : 1
fr bien que : 1
fr quoique : 1
de obwohl : 1
es aunque : 1
it anche se : 1
it sebbene : 1
it benché : 1

concept so.conj 6 S*
nl dus : 1
en so : 1
en therefore : 1
fr donc : 1
fr alors : 1
de also : 1
de deshalb : 1
es así que : 1
es por eso : 1
it quindi : 1
it perciò : 1

concept than.conj 6
nl dan : 1
nl als : 1 l1
en than : 1
fr que : 1
de als : 1
es que : 1
it che : 1
it di : 1
