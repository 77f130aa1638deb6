# Quilvera demo lexicon: the body and health.

concept body.n 7 1 S*
nl lichaam : 1 g3 m N3
nl lijf : 1 g3 m N4
en body : 1 m N3
fr corps : 1 g1 m N2
de Körper : 1 g1 m N8
es cuerpo : 1 g1 m N1
it corpo : 1 g1 m N1

concept head.n 7 1 S*
nl hoofd : 1 g3 m N1
nl kop : 1 g4 l1 m N2
en head : 1 m N1
fr tête : 1 g2 m N1
de Kopf : 1 g1 m N2
de Haupt : 1 g3 l5 m N3
es cabeza : 1 g2 m N1
it testa : 1 g2 m N2
it capo : 1 g1 l5 m N1

concept hair.n 7 1 S*
nl haar : 1 g3 m N3
en hair : 1 m N1
fr cheveu : 1 g1 m N4
de Haar : 1 g3 m N1
es pelo : 1 g1 m N1
es cabello : 1 g1 m N1
it capello : 1 g1 m N1

concept face.n 7 1 S*
nl gezicht : 1 g3 m N1
nl gelaat : 1 g3 l5 m N3
en face : 1 m N1
fr visage : 1 g1 m N1
fr figure : 1b g2 m N1
de Gesicht : 1 g3 m N3
es cara : 1 g2 m N1
es rostro : 1 g1 l2 m N1
it viso : 1 g1 m N1
it faccia : 1 g2 m N8
it volto : 1 g1 l5 m N1

concept eye.n 7 1
nl oog : 1 g3 m N3
en eye : 1 m N1
fr oeil : 1 g1 m N50
de Auge : 1 g3 m N4
es ojo : 1 g1 m N1
it occhio : 1 g1 m N10

concept ear.n 7 1 S*
nl oor : 1 g3 m N3
en ear : 1 m N1
fr oreille : 1 g2 m N1
de Ohr : 1 g3 m N5
es oreja : 1 g2 m N1
es oído : 1b g1 m N1
it orecchio : 1 g1 m N10

concept nose.n 7 1
nl neus : 1 g4 m N5
en nose : 1 m N1
fr nez : 1 g1 m N2
de Nase : 1 g2 m N4
es nariz : 1 g2 m N3
it naso : 1 g1 m N1

concept mouth.n 7 1
nl mond : 1 g4 m N1
en mouth : 1 m N1
fr bouche : 1 g2 m N1
de Mund : 1 g1 m N3
es boca : 1 g2 m N1
it bocca : 1 g2 m N7

concept lip.n 7 1
nl lip : 1 g4 m N2
en lip : 1 m N1
fr lèvre : 1 g2 m N1
de Lippe : 1 g2 m N4
es labio : 1 g1 m N1
it labbro : 1 g1 m N14

concept tooth.n 7 1
nl tand : 1 g4 m N1
en tooth : 1 m N52
fr dent : 1 g2 m N1
de Zahn : 1 g1 m N2
es diente : 1 g1 m N1
it dente : 1 g1 m N3

concept tongue.n 7 1
nl tong : 1 g4 m N1
en tongue : 1 m N1
fr langue : 1 g2 m N1
de Zunge : 1 g2 m N4
es lengua : 1 g2 m N1
it lingua : 1 g2 m N2

concept neck.n 7 1 S*
nl nek : 1 g4 m N2
nl hals : 1 g4 m N5
en neck : 1 m N1
fr cou : 1 g1 m N1
de Hals : 1 g1 m N2
de Nacken : 1b g1 m N8
es cuello : 1 g1 m N1
es nuca : 1b g2 m N1
it collo : 1 g1 m N1

concept throat.n 7 1
nl keel : 1 g4 m N3
en throat : 1 m N1
fr gorge : 1 g2 m N1
de Kehle : 1 g2 m N4
de Hals : 1b g1 m N2
es garganta : 1 g2 m N1
it gola : 1 g2 m N2

concept shoulder.n 7 1
nl schouder : 1 g4 m N6
en shoulder : 1 m N1
fr épaule : 1 g2 m N1
de Schulter : 1 g2 m N4
es hombro : 1 g1 m N1
it spalla : 1 g2 m N2

concept arm.n 7 1
nl arm : 1 g4 m N1
en arm : 1 m N1
fr bras : 1 g1 m N2
de Arm : 1 g1 m N1
es brazo : 1 g1 m N1
it braccio : 1 g1 m N14

concept elbow.n 7 1
nl elleboog : 1 g4 m N3
en elbow : 1 m N1
fr coude : 1 g1 m N1
de Ellbogen : 1 g1 m N8
es codo : 1 g1 m N1
it gomito : 1 g1 m N1

concept hand.n 7 1
nl hand : 1 g4 m N1
en hand : 1 m N1
fr main : 1 g2 m N1
de Hand : 1 g2 m N2
es mano : 1 g2 m N1
it mano : 1 g2 m N1

concept finger.n 7 1
nl vinger : 1 g4 m N6
en finger : 1 m N1
fr doigt : 1 g1 m N1
de Finger : 1 g1 m N8
es dedo : 1 g1 m N1
it dito : 1 g1 m N14

concept thumb.n 7 1
nl duim : 1 g4 m N1
en thumb : 1 m N1
fr pouce : 1 g1 m N1
de Daumen : 1 g1 m N8
es pulgar : 1 g1 m N2
it pollice : 1 g1 m N3

concept nail.n.body 7 1 S*
nl nagel : 1 g4 m N6
en nail : 1 m N1
en fingernail : 1 m N1
fr ongle : 1 g1 m N1
de Nagel : 1 g1 m N9
de Fingernagel : 1 g1 m N9
es uña : 1 g2 m N1
it unghia : 1 g2 m N2

concept leg.n 7 1
nl been : 1 g3 m N3
en leg : 1 m N1
fr jambe : 1 g2 m N1
de Bein : 1 g3 m N1
es pierna : 1 g2 m N1
it gamba : 1 g2 m N2

concept knee.n 7 1
nl knie : 1 g4 m N9
en knee : 1 m N1
fr genou : 1 g1 m N4
de Knie : 1 g3 m N8
es rodilla : 1 g2 m N1
it ginocchio : 1 g1 m N14

concept foot.n 7 1
nl voet : 1 g4 m N1
en foot : 1 m N52
fr pied : 1 g1 m N1
de Fuß : 1 g1 m N2
es pie : 1 g1 m N1
it piede : 1 g1 m N3

concept toe.n 7 1 S*
nl teen : 1 g4 m N3
en toe : 1 m N1
fr orteil : 1 g1 m N1
fr doigt de pied : 1 g1 m N1x1
de Zeh : 1 g1 m N5
de Zehe : 1 g2 m N4
es dedo del pie : 1 g1 m N1x1
it dito del piede : 1 g1 m N1x14

concept back.n.body 7 1
nl rug : 1 g4 m N2
en back : 1 m N1
fr dos : 1 g1 m N2
de Rücken : 1 g1 m N8
es espalda : 1 g2 m N1
it schiena : 1 g2 m N2

concept belly.n 7 1 S*
nl buik : 1 g4 m N1
en belly : 1 m N3
en stomach : 1b m N1
fr ventre : 1 g1 m N1
de Bauch : 1 g1 m N2
es barriga : 1 g2 m N1
es vientre : 1 g1 m N1
it pancia : 1 g2 m N8
it ventre : 1 g1 m N3

concept stomach.n 7 1
nl maag : 1 g4 m N3
en stomach : 1 m N1
fr estomac : 1 g1 m N1
de Magen : 1 g1 m N9
es estómago : 1 g1 m N1
it stomaco : 1 g1 m N6,N5

concept chest.n 7 1 S*
nl borst : 1 g4 m N1
nl borstkas : 1 g4 m N2
en chest : 1 m N1
fr poitrine : 1 g2 m N1
de Brust : 1 g2 m N2
de Brustkorb : 1 g1 m N2
es pecho : 1 g1 m N1
it petto : 1 g1 m N1
it torace : 1 g1 m N3

concept breast.n 7 1 S*
nl borst : 1 g4 m N1
en breast : 1 m N1
fr sein : 1 g1 m N1
fr poitrine : 1b g2 m N1
de Brust : 1 g2 m N2
es pecho : 1 g1 m N1
es seno : 1 g1 m N1
it seno : 1 g1 m N1
it petto : 1b g1 m N1

concept heart.n 7 1
nl hart : 1 g3 m N1
en heart : 1 m N1
fr coeur : 1 g1 m N1
de Herz : 1 g3 m N17
es corazón : 1 g1 m N4
it cuore : 1 g1 m N3

concept blood.n 7 1
nl bloed : 1 g3 n2 m N0
en blood : 1 n2 m N0
fr sang : 1 g1 n2 m N0
de Blut : 1 g3 n2 m N0
es sangre : 1 g2 n2 m N0
it sangue : 1 g1 n2 m N0

concept bone.n 7 1 S*
nl bot : 1 g3 m N2
nl been : 1 g3 m N57
en bone : 1 m N1
fr os : 1 g1 m N2
de Knochen : 1 g1 m N8
es hueso : 1 g1 m N1
it osso : 1 g1 m N14

concept skin.n 7 1 S*
nl huid : 1 g4 m N1
nl vel : 1b g3 m N2
en skin : 1 m N1
fr peau : 1 g2 m N4
de Haut : 1 g2 m N2
es piel : 1 g2 m N2
it pelle : 1 g2 m N3

concept brain.n 7 1 S*
nl hersenen : 1 n1 m N12
nl brein : 1 g3 m N1
en brain : 1 m N1
fr cerveau : 1 g1 m N4
de Gehirn : 1 g3 m N1
de Hirn : 1 g3 m N1
es cerebro : 1 g1 m N1
it cervello : 1 g1 m N1

concept lung.n 7 1
nl long : 1 g4 m N1
en lung : 1 m N1
fr poumon : 1 g1 m N1
de Lunge : 1 g2 m N4
es pulmón : 1 g1 m N4
it polmone : 1 g1 m N3

concept cheek.n 7 1 S*
nl wang : 1 g4 m N1
en cheek : 1 m N1
fr joue : 1 g2 m N1
de Wange : 1 g2 m N4
de Backe : 1 g2 l1 m N4
es mejilla : 1 g2 m N1
it guancia : 1 g2 m N8

concept forehead.n 7 1
nl voorhoofd : 1 g3 m N1
en forehead : 1 m N1
fr front : 1 g1 m N1
de Stirn : 1 g2 m N5
es frente : 1 g2 m N1
it fronte : 1 g2 m N3

concept beard.n 7 1
nl baard : 1 g4 m N1
en beard : 1 m N1
fr barbe : 1 g2 m N1
de Bart : 1 g1 m N2
es barba : 1 g2 m N1
it barba : 1 g2 m N2

concept muscle.n 7 1
nl spier : 1 g4 m N1
en muscle : 1 m N1
fr muscle : 1 g1 m N1
de Muskel : 1 g1 m N4
es músculo : 1 g1 m N1
it muscolo : 1 g1 m N1

concept tear.n.crying 7 1
nl traan : 1 g4 m N3
en tear : 1 m N1
fr larme : 1 g2 m N1
de Träne : 1 g2 m N4
es lágrima : 1 g2 m N1
it lacrima : 1 g2 m N2

concept breath.n 7 1 S*
nl adem : 1 g4 m N0
en breath : 1 m N1
fr souffle : 1 g1 m N1
fr haleine : 1b g2 m N0
de Atem : 1 g1 m N0
es aliento : 1 g1 m N1
es respiración : 1b g2 m N4
it respiro : 1 g1 m N1
it fiato : 1 g1 m N1

concept voice.n 7
nl stem : 1 g4 m N2
en voice : 1 m N1
fr voix : 1 g2 m N2
de Stimme : 1 g2 m N4
es voz : 1 g2 m N3
it voce : 1 g2 m N3

concept sleep.n 7
nl slaap : 1 g4 m N0
en sleep : 1 m N0
fr sommeil : 1 g1 m N0
de Schlaf : 1 g1 m N0
es sueño : 1 g1 m N1
it sonno : 1 g1 m N0

concept dream.n 7 S*
nl droom : 1 g4 m N3
en dream : 1 m N1
fr rêve : 1 g1 m N1
fr songe : 1 g1 l5 m N1
de Traum : 1 g1 m N2
es sueño : 1 g1 m N1
it sogno : 1 g1 m N1

# Health.

concept health.n 7 2
nl gezondheid : 1 g4 m N0
en health : 1 m N0
fr santé : 1 g2 m N0
de Gesundheit : 1 g2 m N0
es salud : 1 g2 m N0
it salute : 1 g2 m N0

concept illness.n 7 2 S*
nl ziekte : 1 g4 m N1,N6
en illness : 1 m N2
en disease : 1 m N1
en sickness : 1 m N2
fr maladie : 1 g2 m N1
de Krankheit : 1 g2 m N5
es enfermedad : 1 g2 m N2
it malattia : 1 g2 m N2

concept pain.n 7 2 S*
nl pijn : 1 g4 m N1
en pain : 1 m N1
en ache : 1b m N1
fr douleur : 1 g2 m N1
fr mal : 1 g1 m N3
de Schmerz : 1 g1 m N5
es dolor : 1 g1 m N2
it dolore : 1 g1 m N3
it male : 1 g1 m N3

concept headache.n 7 2 S*
nl hoofdpijn : 1 g4 m N0
en headache : 1 m N1
fr mal de tête : 1 g1 m N1x3
de Kopfschmerzen : 1 n1 m N19
de Kopfweh : 1 g3 l1 m N0
es dolor de cabeza : 1 g1 m N1x2
it mal di testa : 1 g1 m N0

concept fever.n 7 2
nl koorts : 1 g4 m N1
en fever : 1 m N1
fr fièvre : 1 g2 m N1
de Fieber : 1 g3 m N8
es fiebre : 1 g2 m N1
it febbre : 1 g2 m N3

concept cold.n.illness 7 2 S*
nl verkoudheid : 1 g4 m N10
en cold : 1 m N1
fr rhume : 1 g1 m N1
de Erkältung : 1 g2 m N5
de Schnupfen : 1b g1 m N8
es resfriado : 1 g1 m N1
es catarro : 1 g1 m N1
it raffreddore : 1 g1 m N3

concept cough.n 7 2
nl hoest : 1 g4 m N0
en cough : 1 m N1
fr toux : 1 g2 m N2
de Husten : 1 g1 m N8
es tos : 1 g2 m N2
it tosse : 1 g2 m N3

concept flu.n 7 2 S*
nl griep : 1 g4 m N0
en flu : 1 m N0
en influenza : 1 l2 m N0
fr grippe : 1 g2 m N1
de Grippe : 1 g2 m N4
es gripe : 1 g2 m N1
it influenza : 1 g2 m N2

concept wound.n 7 2 S*
nl wond : 1 g4 m N1
nl wonde : 1 g4 k1 m N1
en wound : 1 m N1
fr blessure : 1 g2 m N1
fr plaie : 1 g2 m N1
de Wunde : 1 g2 m N4
es herida : 1 g2 m N1
it ferita : 1 g2 m N2

concept medicine.n 7 2 S*
nl medicijn : 1 g3 m N1
nl geneesmiddel : 1 g3 l2 m N1
en medicine : 1 m N1
fr médicament : 1 g1 m N1
de Medikament : 1 g3 m N1
de Arznei : 1 g2 m N5
de Medizin : 1b g2 m N5
es medicamento : 1 g1 m N1
es medicina : 1 g2 m N1
it medicina : 1 g2 m N2
it medicinale : 1 g1 m N3

concept pill.n 7 2 S*
nl pil : 1 g4 m N2
nl tablet : 1 g5 m N2
en pill : 1 m N1
en tablet : 1 m N1
fr pilule : 1 g2 m N1
fr comprimé : 1 g1 m N1
de Tablette : 1 g2 m N4
de Pille : 1 g2 m N4
es pastilla : 1 g2 m N1
es píldora : 1 g2 m N1
it pillola : 1 g2 m N2
it pastiglia : 1 g2 m N2
it compressa : 1 g2 m N2

concept hospital.n 7 2 S*
nl ziekenhuis : 1 g3 m N5
nl hospitaal : 1 g3 k1 m N3
en hospital : 1 m N1
fr hôpital : 1 g1 m N3
de Krankenhaus : 1 g3 m N3
de Spital : 1 g3 k4 m N3
es hospital : 1 g1 m N2
it ospedale : 1 g1 m N3

concept pharmacy.n 7 2 S*
nl apotheek : 1 g4 m N3
en pharmacy : 1 m N3
en drugstore : 1 k3 m N1
fr pharmacie : 1 g2 m N1
de Apotheke : 1 g2 m N4
es farmacia : 1 g2 m N1
it farmacia : 1 g2 m N2

concept ambulance.n 7 2 S*
nl ambulance : 1 g4 m N6
nl ziekenwagen : 1 g4 m N6
en ambulance : 1 m N1
fr ambulance : 1 g2 m N1
de Krankenwagen : 1 g1 m N8
es ambulancia : 1 g2 m N1
it ambulanza : 1 g2 m N2
