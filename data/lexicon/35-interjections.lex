# Quilvera demo lexicon: greetings and interjections.

concept hello.intj 8 17 S*
nl hallo : 1
nl dag : 1
nl hoi : 1 l1
en hello : 1
en hi : 1 l1
fr bonjour : 1
fr salut : 1 l1
de hallo : 1
de guten Tag : 1
de grüß Gott : 1 k10
es hola : 1
it ciao : 1 l1
it salve : 1
it buongiorno : 1b

concept goodbye.intj 8 17 S*
nl tot ziens : 1
nl dag : 1
nl doei : 1 l1
en goodbye : 1
en bye : 1 l1
fr au revoir : 1
fr salut : 1 l1
de auf Wiedersehen : 1
de tschüss : 1 l1
es adiós : 1
es hasta luego : 1
it arrivederci : 1
it ciao : 1 l1

concept good_morning.intj 8 17
nl goedemorgen : 1
en good morning : 1
fr bonjour : 1
de guten Morgen : 1
es buenos días : 1
it buongiorno : 1

concept good_evening.intj 8 17 S*
nl goedenavond : 1
en good evening : 1
fr bonsoir : 1
de guten Abend : 1
es buenas tardes : 1
es buenas noches : 1b
it buonasera : 1

concept good_night.intj 8 17 S*
nl goedenacht : 1
nl welterusten : 1
en good night : 1
fr bonne nuit : 1
de gute Nacht : 1
es buenas noches : 1
it buonanotte : 1

concept thank_you.intj 8 17 S*
nl dank je : 1
nl dank u : 1 l2
nl bedankt : 1
en thank you : 1
en thanks : 1 l1
fr merci : 1
de danke : 1
es gracias : 1
it grazie : 1

concept please.intj 8 17 S*
nl alsjeblieft : 1
nl alstublieft : 1 l2
en please : 1
fr s'il te plaît : 1
fr s'il vous plaît : 1 l2
de bitte : 1
es por favor : 1
it per favore : 1
it per piacere : 1

concept sorry.intj 8 17 S*
nl sorry : 1
nl pardon : 1
nl excuseer : 1 k1
en sorry : 1
en excuse me : 1
fr pardon : 1
fr excusez-moi : 1 l2
fr excuse-moi : 1
de Entschuldigung : 1
de Verzeihung : 1 l2
es perdón : 1
es disculpe : 1 l2
es lo siento : 1b
it scusa : 1
it scusi : 1 l2
it mi dispiace : 1b

concept yes.intj 8
nl ja : 1
en yes : 1
fr oui : 1
fr si : 1b
de ja : 1
de doch : 1b
es sí : 1
it sì : 1

concept no.intj 8 S*
nl nee : 1
nl neen : 1 k1
en no : 1
fr non : 1
de nein : 1
es no : 1
it no : 1

concept okay.intj 8 S*
nl oké : 1 l1
nl goed : 1
en okay : 1 l1
en OK : 1 l1
en all right : 1
fr d'accord : 1
de in Ordnung : 1
de okay : 1 l1
es de acuerdo : 1
es vale : 1 k7 l1
it va bene : 1
it d'accordo : 1

concept welcome.intj 8 17
nl welkom : 1
en welcome : 1
fr bienvenue : 1
de willkommen : 1
es bienvenido : 1
it benvenuto : 1

concept cheers.intj 8 3 S*
nl proost : 1
nl santé : 1 k1
en cheers : 1
fr santé : 1
fr à votre santé : 1 l2
de prost : 1
de zum Wohl : 1
es salud : 1
it salute : 1
it cin cin : 1 l1

concept congratulations.intj 8 17 S*
nl gefeliciteerd : 1
nl proficiat : 1 k1
en congratulations : 1
fr félicitations : 1
de herzlichen Glückwunsch : 1
es felicidades : 1
es enhorabuena : 1 k7
it congratulazioni : 1
it auguri : 1b
it complimenti : 1b

concept enjoy_your_meal.intj 8 3 S*
nl eet smakelijk : 1
nl smakelijk eten : 1
en enjoy your meal : 1
fr bon appétit : 1
de guten Appetit : 1
es buen provecho : 1
es que aproveche : 1 k7
it buon appetito : 1

concept help.intj 8
nl help : 1
en help : 1
fr au secours : 1
de Hilfe : 1
es socorro : 1
it aiuto : 1

concept ouch.intj 8 S*
nl au : 1
en ouch : 1
fr aïe : 1
de au : 1
de autsch : 1
es ay : 1
it ahi : 1
