// Included after a member list (*.def). Not include-guarded on purpose.
#undef QV_USERDATA
#undef QV_PROPERTY
#undef QV_READONLY
#undef QV_OBJECT
#undef QV_METHOD
