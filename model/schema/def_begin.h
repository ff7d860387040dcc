// Included before a member list (*.def): every row macro the includer did
// not define expands to nothing. Not include-guarded on purpose.
#ifndef QV_USERDATA
#define QV_USERDATA(Flags, Help)
#endif
#ifndef QV_PROPERTY
#define QV_PROPERTY(Name, Dispid, Type, Default, Check, Category, Flags, ValueList, Help)
#endif
#ifndef QV_READONLY
#define QV_READONLY(Name, Dispid, Type, Help)
#endif
#ifndef QV_OBJECT
#define QV_OBJECT(Name, Dispid, Class, Help)
#endif
#ifndef QV_METHOD
#define QV_METHOD(Name, Dispid, Result, Params, Help)
#endif
